#include "presentation/EnemyPatternNoteScript.h"

#include <array>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"

namespace game {

namespace {

// The wave spawners' group table: types 1 to 4 send the four kinds, 5 to 8
// the same kinds with one enemy more a group; kinds 3 and 4 take extra hits.
struct KindWords {
    const char* what;
    int extraHits;
};
constexpr std::array<KindWords, 4> kKinds = {{
    {"SPIKE MINES: DASH, NO FIRE", 0},
    {"SAUCERS: DASH AND FIRE", 0},
    {"RINGS: WEAVE AND FIRE", 1},
    {"CRUISERS: DASH, WEAVE, FIRE", 2},
}};
constexpr std::array<int, 8> kGroupSizes = {4, 3, 3, 3, 5, 4, 4, 4};

}  // namespace

void EnemyPatternNoteScript::describe(engine::Fields&) {}

std::string EnemyPatternNoteScript::describePattern(int pattern) {
    const int type = pattern >= 1 && pattern <= 8 ? pattern - 1 : 0;
    const KindWords& kind = kKinds[static_cast<std::size_t>(type % 4)];
    std::string words = std::to_string(kGroupSizes[static_cast<std::size_t>(type)]) + " " + kind.what;
    if (kind.extraHits > 0) {
        words += ", +" + std::to_string(kind.extraHits) + " HP";
    }
    return words;
}

void EnemyPatternNoteScript::showPattern() {
    if (!gameObject().text) {
        return;
    }
    const int pattern = world().settings().getInt(keys::kCustomEnemyPattern, 1);
    gameObject().text->text = describePattern(pattern);
}

}  // namespace game
