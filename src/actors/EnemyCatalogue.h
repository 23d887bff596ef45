#pragma once

// Every enemy kind in one table: what the kinds, the wave spawners, the
// pattern note on the custom menu and the bot read about a kind. A new kind
// is a row here, a component named in it (EnemyKindScript.h), its template
// and its mesh.

#include <array>
#include <cstddef>
#include <string_view>

namespace game::enemy {

/// Where along its travel a kind starts to dash.
enum class DashLine {
    Never,
    QuarterScreen,  // a quarter of the screen before the centre
    Centre,
};

struct EnemyKind {
    int number;                     // 1, 2, ...: the pattern types and PREFAB_ENEMY_N_3D count by it
    std::string_view component;     // the component the kind's template carries
    std::string_view templateName;  // the shipped template ("Enemy1", ...)
    std::string_view prefabField;   // the wave spawners' field that names the template
    int killScore;                  // added when the craft shoots it down
    float speedFactor;              // its travel speed, times the walls' speed
    DashLine dashLine;
    float dashFactor;               // the dash adds this times the base speed
    bool shoots;
    float muzzleAhead;              // shots leave this far ahead along its travel
    bool weaves;
    int groupSize;                  // enemies a group of the first patterns; the second patterns add one
    float extraHitPoints;           // on top of the stored "CUSTOM_ENEMY_HP"
    std::string_view words;         // what the custom menu calls the kind
};

inline constexpr std::array kEnemyKinds{
    EnemyKind{1, "Enemy_1_3DScript", "Enemy1", "PREFAB_ENEMY_1_3D", 5, 2.0f, DashLine::QuarterScreen, 2.5f, false, 0.0f, false, 4, 0.0f,
              "SPIKE MINES: DASH, NO FIRE"},
    EnemyKind{2, "Enemy_2_3DScript", "Enemy2", "PREFAB_ENEMY_2_3D", 10, 2.0f, DashLine::QuarterScreen, 3.0f, true, 0.0f, false, 3, 0.0f,
              "SAUCERS: DASH AND FIRE"},
    EnemyKind{3, "Enemy_3_3DScript", "Enemy3", "PREFAB_ENEMY_3_3D", 15, 2.0f, DashLine::Never, 0.0f, true, 64.0f, true, 3, 1.0f,
              "RINGS: WEAVE AND FIRE"},
    EnemyKind{4, "Enemy_4_3DScript", "Enemy4", "PREFAB_ENEMY_4_3D", 20, 2.0f, DashLine::Centre, 2.5f, true, 64.0f, true, 3, 2.0f,
              "CRUISERS: DASH, WEAVE, FIRE"},
};

inline constexpr int kKindCount = static_cast<int>(kEnemyKinds.size());

/// The stored pattern runs 1 to kPatternCount: first every kind in its
/// first group size, then every kind with one enemy more.
inline constexpr int kPatternCount = 2 * kKindCount;

/// Whether a kind's component is named `component`.
constexpr bool hasKind(std::string_view component) {
    for (const EnemyKind& kind : kEnemyKinds) {
        if (kind.component == component) {
            return true;
        }
    }
    return false;
}

/// The kind whose component is `component`; ask hasKind first.
constexpr const EnemyKind& kindOf(std::string_view component) {
    for (const EnemyKind& kind : kEnemyKinds) {
        if (kind.component == component) {
            return kind;
        }
    }
    return kEnemyKinds[0];
}

/// The kind a pattern type (the stored pattern lowered by one, 0 to
/// kPatternCount - 1) sends.
constexpr const EnemyKind& kindOfPatternType(int patternType) {
    return kEnemyKinds[static_cast<std::size_t>(patternType % kKindCount)];
}

/// How many enemies a group of that pattern type has.
constexpr int groupSizeOfPatternType(int patternType) {
    return kindOfPatternType(patternType).groupSize + patternType / kKindCount;
}

// The numbers run 1, 2, ... in table order: the pattern types count on it.
static_assert([] {
    for (int index = 0; index < kKindCount; ++index) {
        if (kEnemyKinds[static_cast<std::size_t>(index)].number != index + 1) {
            return false;
        }
    }
    return true;
}());

}  // namespace game::enemy
