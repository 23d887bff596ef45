#pragma once

// What the single-lane and the three-lane spawner share: their configured
// and running fields, as one value each spawner holds and lists once for
// describe(), and the schedule they both keep on it (a wall phase and an
// enemy phase in turn, each as long as the stored custom count). The field
// names are the ones scenes, templates and --watch use.

#include <array>

#include "actors/EnemyCatalogue.h"
#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class MainGameScript;

namespace spawn {

struct EnemyGroup;

struct SpawnerState {
    float O_W = 0.0f;
    float O_H = 0.0f;
    float E_W = 0.0f;
    float E_H = 0.0f;
    engine::Template PREFAB_OBSTACLE_3D;
    // PREFAB_ENEMY_1_3D, PREFAB_ENEMY_2_3D, ...: each kind's template, in
    // the order of kEnemyKinds.
    std::array<engine::Template, enemy::kKindCount> PREFAB_ENEMY_3D;
    engine::Template PREFAB_POINT_3D;
    int SCREEN_W = 0;
    int SCREEN_H = 0;
    int MIN_RANDOM_O_X = 0;
    int MAX_RANDOM_O_X = 0;
    int MIN_RANDOM_O_Y = 0;
    int MAX_RANDOM_O_Y = 0;
    int O_POS_Z = 0;
    int MIN_RANDOM_E_X = 0;  // kept for the scenes; nothing reads it
    int MAX_RANDOM_E_X = 0;
    int MIN_RANDOM_E_Y = 0;
    int MAX_RANDOM_E_Y = 0;
    int E_POS_Z = 0;
    int SPEED_X = 0;  // kept for the scenes; the speeds in use are floatSpeedX/Y
    int SPEED_Y = 0;
    int OBSTACLE_GAP = 256;
    int ENEMY_SPAWN_TIME = 20;
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    bool MOVE_HORIZONTAL = true;
    float OBSTACLE_REPEAT = 0.0f;
    float OBSTACLE_REPEAT_SPEED = 0.0f;
    int PATTERN_TYPE = 0;
    bool boolIsActive = false;
    bool boolIsSpawnObstacle = false;
    int intSpawnEnemyTime = 0;
    int intSpawnMode = 0;
    int intSpawnTarget = 0;
    float floatPreviousX = -1.0f;
    float floatPreviousY = -1.0f;
    float floatSpeedX = 0.0f;
    float floatSpeedY = 0.0f;

    /// Adds these fields under their stored names.
    void describe(engine::Fields& fields);
};

/// The start-up step: inactive, wall phase first, speeds and phase length
/// from the stored custom values.
void start(engine::Component& self, SpawnerState& spawner);

/// True while the game is stopped or paused, and when there is no controller.
bool isPause(const SpawnerState& spawner);

enum class Launch { Nothing, Wall, EnemyGroup };
/// One frame of the schedule: what to launch now, if anything. Walls wait
/// for the base block's release, groups for the timer; at the end of a
/// phase the next one begins instead.
Launch nextLaunch(engine::Component& self, SpawnerState& spawner);

/// The group for the next formation, as stored; restarts the group timer.
EnemyGroup nextEnemyGroup(engine::Component& self, SpawnerState& spawner);

/// Makes `object` a child of the spawner's own object, at scale 1.
void adopt(engine::Component& self, engine::GameObject& object);

}  // namespace spawn
}  // namespace game
