#pragma once

// Rules that the single-lane and the three-lane spawner share: the enemy
// group a stored pattern asks for, the places a line of enemies may start
// at, and a wall position drawn to keep its distance from the previous wall.

#include "actors/EnemyCatalogue.h"

namespace engine {
class Random;
class SettingsStore;
}  // namespace engine

namespace game::spawn {

/// Redraws allowed to meet the distance window; the last one is taken regardless.
inline constexpr int kMaxRedraws = 1000;

/// One enemy group: its kind, how many and their hit points.
struct EnemyGroup {
    int patternType;  // the stored pattern lowered by one, as the spawner keeps it
    const enemy::EnemyKind* kind;
    int enemies;
    float hitPoints;
};

/// The group that the stored "CUSTOM_ENEMY_PATTERN" and "CUSTOM_ENEMY_HP" ask for.
EnemyGroup enemyGroup(const engine::SettingsStore& settings);

/// The lowest and highest first place of a line of `count` enemies of `size`
/// that keeps the whole line inside `controllerScreen`. A line that cannot fit
/// starts at the lowest place; so does a range that the truncations turn
/// upside down, so the draw never asks for an empty range.
struct LineRange {
    int lo;
    int hi;
};
LineRange lineRange(float size, int count, int controllerScreen);

/// A random integer from `minInclusive` to `maxExclusive`; with a previous
/// wall it is drawn again (at most kMaxRedraws times) until its distance
/// from `previous` lies within the window, both ends included.
float drawWallPosition(engine::Random& random, int minInclusive, int maxExclusive, bool hasPreviousWall,
                       float previous, float windowMin, float windowMax);

}  // namespace game::spawn
