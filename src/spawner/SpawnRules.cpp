/*
 * Turns stored settings into an enemy group and works out where enemy lines and walls may be
 * placed across the travel. The functions keep no state: settings, sizes, the previous wall and
 * the random source all come from the caller.
 */
#include "spawner/SpawnRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "actors/ActorMotion.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "flow/StoredKeys.h"

namespace game::spawn {

EnemyGroup enemyGroup(const engine::SettingsStore& settings) {
    // Worked out in 64 bits: a tampered INT_MIN has no int below it, and
    // reads as INT_MIN, which like every unknown type means type 0.
    const std::int64_t lowered = std::int64_t{settings.getInt(keys::kCustomEnemyPattern, 0)} - 1;
    const int patternType = static_cast<int>(std::max<std::int64_t>(lowered, INT_MIN));
    const float h = static_cast<float>(settings.getInt(keys::kCustomEnemyHp, 1));
    // A stored 0 gives patternType -1 and falls back to type 0, the type a stored 1 also selects;
    // the returned patternType stays -1.
    const bool knownType = patternType >= 0 && patternType < enemy::kPatternCount;
    const int type = knownType ? patternType : 0;
    const enemy::EnemyKind& kind = enemy::kindOfPatternType(type);
    return {patternType, &kind, enemy::groupSizeOfPatternType(type), h + kind.extraHitPoints};
}

LineRange lineRange(float size, int count, int controllerScreen) {
    const float half = motion::halfOf(controllerScreen);
    const int lo = static_cast<int>(size * 0.5f - half);
    int hi = lo;
    if (size * static_cast<float>(count) < static_cast<float>(controllerScreen)) {
        // With size 64, count 3 and a half screen of 240, lo is -208 and hi is 240 - 32 - 128 =
        // 80, which puts the last enemy at 208, its edge on 240.
        hi = static_cast<int>(half - size * 0.5f - size * static_cast<float>(count - 1));
    }
    return {lo, hi < lo ? lo : hi};
}

float drawWallPosition(engine::Random& random, int minInclusive, int maxExclusive, bool hasPreviousWall,
                       float previous, float windowMin, float windowMax) {
    float value = static_cast<float>(random.range(minInclusive, maxExclusive));
    if (!hasPreviousWall) {
        return value;
    }
    const auto outsideWindow = [&](float candidate) {
        const float distance = std::fabs(candidate - previous);
        return distance < windowMin || distance > windowMax;
    };
    // With previous 100 and a window of 128 to 256, 200 is redrawn and 228 is kept.
    for (int redraw = 0; redraw < kMaxRedraws && outsideWindow(value); ++redraw) {
        value = static_cast<float>(random.range(minInclusive, maxExclusive));
    }
    return value;
}

}  // namespace game::spawn
