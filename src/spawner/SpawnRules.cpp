#include "spawner/SpawnRules.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "actors/ActorMotion.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"
#include "flow/StoredKeys.h"

namespace game::spawn {

namespace {

// Kind, count and hit-point bonus of a group, by pattern type 0..7.
struct GroupKind {
    int kind;
    int enemies;
    float extraHP;
};
constexpr GroupKind kGroups[] = {
    {1, 4, 0.0f}, {2, 3, 0.0f}, {3, 3, 1.0f}, {4, 3, 2.0f}, {1, 5, 0.0f}, {2, 4, 0.0f}, {3, 4, 1.0f}, {4, 4, 2.0f},
};

}  // namespace

// Stored patterns count from 1, so 3 becomes type 2: kind 3, three enemies, and with stored hit
// points of 1 a total of 2. A stored 0 falls back to the first group, yet patternType is still
// returned as -1.
EnemyGroup enemyGroup(const engine::SettingsStore& settings) {
    // Worked out in 64 bits: a tampered INT_MIN has no int below it, and
    // reads as INT_MIN, which like every value outside 0..7 means type 0.
    const std::int64_t lowered = std::int64_t{settings.getInt(keys::kCustomEnemyPattern, 0)} - 1;
    const int patternType = static_cast<int>(std::max<std::int64_t>(lowered, INT_MIN));
    const float h = static_cast<float>(settings.getInt(keys::kCustomEnemyHp, 1));
    const bool knownType = patternType >= 0 && patternType < static_cast<int>(std::size(kGroups));
    const GroupKind group = kGroups[knownType ? patternType : 0];
    return {patternType, group.kind, group.enemies, h + group.extraHP};
}

// Places are centres. Four enemies of 64 on a field of 720 give lo = 32 - 360 = -328 and hi = 360
// - 32 - 192 = 136; the last one then sits at 328 at most, with its edge on 360.
LineRange lineRange(float size, int count, int controllerScreen) {
    const float half = motion::halfOf(controllerScreen);
    const int lo = static_cast<int>(size * 0.5f - half);
    int hi = lo;
    if (size * static_cast<float>(count) < static_cast<float>(controllerScreen)) {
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
    // With a previous wall at 100 and a window of 128 to 256, only -156 to -28 and 228 to 356
    // pass.
    const auto outsideWindow = [&](float candidate) {
        const float distance = std::fabs(candidate - previous);
        return distance < windowMin || distance > windowMax;
    };
    // The cap ends the loop even when the bounds hold no place inside the window.
    for (int redraw = 0; redraw < kMaxRedraws && outsideWindow(value); ++redraw) {
        value = static_cast<float>(random.range(minInclusive, maxExclusive));
    }
    return value;
}

}  // namespace game::spawn
