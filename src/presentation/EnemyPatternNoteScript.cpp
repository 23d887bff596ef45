#include "presentation/EnemyPatternNoteScript.h"

#include "actors/EnemyCatalogue.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"

namespace game {

void EnemyPatternNoteScript::describe(engine::Fields&) {}

// The wave spawners' group for the pattern, in words: how many, which kind,
// and the extra hits the kind takes.
std::string EnemyPatternNoteScript::describePattern(int pattern) {
    const int type = pattern >= 1 && pattern <= enemy::kPatternCount ? pattern - 1 : 0;
    const enemy::EnemyKind& kind = enemy::kindOfPatternType(type);
    std::string words = std::to_string(enemy::groupSizeOfPatternType(type)) + " " + std::string(kind.words);
    const int extraHits = static_cast<int>(kind.extraHitPoints);
    if (extraHits > 0) {
        words += ", +" + std::to_string(extraHits) + " HP";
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
