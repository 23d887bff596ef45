/*
 * Runs a spawner's schedule, alternating between walls and enemy groups. start() loads the stored
 * settings, then nextLaunch() steps the shared SpawnerState once per call and tells the caller
 * what to launch. boolIsSpawnObstacle is the go-ahead for both kinds of launch: each launch uses
 * it up, the timer here gives it back for groups, and walls depend on code outside these functions
 * to set it. After a group launch the caller needs nextEnemyGroup() to restart that timer.
 */
#include "spawner/SpawnerState.h"

#include <climits>
#include <cstddef>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "spawner/SpawnRules.h"

namespace game::spawn {

namespace {

constexpr int kWallPhase = 0;
constexpr int kEnemyPhase = 1;

// Phase lengths are read here, so a changed custom value counts from the next phase.
void changePhase(engine::Component& self, SpawnerState& spawner) {
    const engine::SettingsStore& settings = self.world().settings();
    if (spawner.intSpawnMode == kWallPhase) {
        spawner.intSpawnEnemyTime = spawner.ENEMY_SPAWN_TIME;
        spawner.intSpawnMode = kEnemyPhase;
        spawner.intSpawnTarget = settings.getInt(keys::kCustomSpawnEnemy, 5);
        spawner.floatPreviousX = -1.0f;
        spawner.floatPreviousY = -1.0f;
        // The first group waits out the full timer, whereas the wall phase below opens with the
        // go-ahead already given.
        spawner.boolIsSpawnObstacle = false;
    } else if (spawner.intSpawnMode == kEnemyPhase) {
        spawner.intSpawnEnemyTime = 0;
        spawner.intSpawnMode = kWallPhase;
        spawner.intSpawnTarget = settings.getInt(keys::kCustomSpawnObstacle, 5);
        spawner.floatPreviousX = -1.0f;
        spawner.floatPreviousY = -1.0f;
        spawner.boolIsSpawnObstacle = true;
    }
}

}  // namespace

void SpawnerState::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, O_W, O_H, E_W, E_H, PREFAB_OBSTACLE_3D);
    for (const enemy::EnemyKind& kind : enemy::kEnemyKinds) {
        // Kind numbers start at 1, so kind 1 fills element 0; a number outside 1 to kKindCount
        // would index past the array.
        fields.addTemplateCarrying(kind.prefabField, PREFAB_ENEMY_3D[static_cast<std::size_t>(kind.number - 1)],
                                   kind.component);
    }
    GAPWING_FIELDS(fields, PREFAB_POINT_3D, SCREEN_W, SCREEN_H, MIN_RANDOM_O_X, MAX_RANDOM_O_X,
        MIN_RANDOM_O_Y, MAX_RANDOM_O_Y, O_POS_Z, MIN_RANDOM_E_X, MAX_RANDOM_E_X, MIN_RANDOM_E_Y, MAX_RANDOM_E_Y,
        E_POS_Z, SPEED_X, SPEED_Y, OBSTACLE_GAP, ENEMY_SPAWN_TIME, SCRIPT_MAIN_GAME, MOVE_HORIZONTAL, OBSTACLE_REPEAT,
        OBSTACLE_REPEAT_SPEED, PATTERN_TYPE, boolIsActive, boolIsSpawnObstacle, intSpawnEnemyTime, intSpawnMode,
        intSpawnTarget, floatPreviousX, floatPreviousY, floatSpeedX, floatSpeedY);
}

void start(engine::Component& self, SpawnerState& spawner) {
    const engine::SettingsStore& settings = self.world().settings();
    // nextLaunch() returns Nothing until this flag is set elsewhere.
    spawner.boolIsActive = false;
    spawner.floatSpeedX = static_cast<float>(settings.getInt(keys::kCustomSpeed, 5));
    spawner.floatSpeedY = spawner.floatSpeedX;
    spawner.intSpawnEnemyTime = 0;
    spawner.intSpawnMode = kWallPhase;
    spawner.floatPreviousX = -1.0f;
    spawner.floatPreviousY = -1.0f;
    spawner.boolIsSpawnObstacle = true;
    spawner.intSpawnTarget = settings.getInt(keys::kCustomSpawnObstacle, 5);
}

bool isPause(const SpawnerState& spawner) {
    const MainGameScript* controller = spawner.SCRIPT_MAIN_GAME.get();
    return controller == nullptr || controller->STOP || controller->PAUSE;
}

Launch nextLaunch(engine::Component& self, SpawnerState& spawner) {
    // Leaving before the countdown freezes the timer and the remaining count during a pause.
    if (isPause(spawner) || !spawner.boolIsActive) {
        return Launch::Nothing;
    }
    if (!spawner.boolIsSpawnObstacle) {
        if (spawner.intSpawnMode != kEnemyPhase) {
            return Launch::Nothing;
        }
        // With a timer of 20, 19 calls return Nothing and the 20th goes on to launch.
        --spawner.intSpawnEnemyTime;
        if (spawner.intSpawnEnemyTime > 0) {
            return Launch::Nothing;
        }
        spawner.intSpawnEnemyTime = 0;
        spawner.boolIsSpawnObstacle = true;
    }
    // Must be cleared before changePhase(), which sets it again for a wall phase; clearing it
    // afterwards would hold back the first wall.
    spawner.boolIsSpawnObstacle = false;
    // A tampered store may hold INT_MIN; it is below 0 already and stays there.
    if (spawner.intSpawnTarget > INT_MIN) {
        --spawner.intSpawnTarget;
    }
    // A target of 5 gives five launches, counting down to 0; the sixth go-ahead reaches -1 and
    // switches phase. A stored 0 or negative count launches nothing in that phase.
    if (spawner.intSpawnTarget < 0) {
        changePhase(self, spawner);
        return Launch::Nothing;
    }
    return spawner.intSpawnMode == kWallPhase ? Launch::Wall : Launch::EnemyGroup;
}

EnemyGroup nextEnemyGroup(engine::Component& self, SpawnerState& spawner) {
    spawner.intSpawnEnemyTime = spawner.ENEMY_SPAWN_TIME;
    const EnemyGroup group = enemyGroup(self.world().settings());
    spawner.PATTERN_TYPE = group.patternType;
    return group;
}

void adopt(engine::Component& self, engine::GameObject& object) {
    object.setParent(&self.gameObject(), true);
    // Set after the parenting, so the local scale ends at 1 whatever setParent() does to it.
    object.transform().localScale = glm::vec3(1.0f);
}

}  // namespace game::spawn
