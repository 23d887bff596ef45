#include "spawner/SpawnerState.h"

#include <climits>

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
    fields.add("O_W", O_W);
    fields.add("O_H", O_H);
    fields.add("E_W", E_W);
    fields.add("E_H", E_H);
    fields.add("PREFAB_OBSTACLE_3D", PREFAB_OBSTACLE_3D);
    fields.add("PREFAB_ENEMY_1_3D", PREFAB_ENEMY_1_3D);
    fields.add("PREFAB_ENEMY_2_3D", PREFAB_ENEMY_2_3D);
    fields.add("PREFAB_ENEMY_3_3D", PREFAB_ENEMY_3_3D);
    fields.add("PREFAB_ENEMY_4_3D", PREFAB_ENEMY_4_3D);
    fields.add("PREFAB_POINT_3D", PREFAB_POINT_3D);
    fields.add("SCREEN_W", SCREEN_W);
    fields.add("SCREEN_H", SCREEN_H);
    fields.add("MIN_RANDOM_O_X", MIN_RANDOM_O_X);
    fields.add("MAX_RANDOM_O_X", MAX_RANDOM_O_X);
    fields.add("MIN_RANDOM_O_Y", MIN_RANDOM_O_Y);
    fields.add("MAX_RANDOM_O_Y", MAX_RANDOM_O_Y);
    fields.add("O_POS_Z", O_POS_Z);
    fields.add("MIN_RANDOM_E_X", MIN_RANDOM_E_X);
    fields.add("MAX_RANDOM_E_X", MAX_RANDOM_E_X);
    fields.add("MIN_RANDOM_E_Y", MIN_RANDOM_E_Y);
    fields.add("MAX_RANDOM_E_Y", MAX_RANDOM_E_Y);
    fields.add("E_POS_Z", E_POS_Z);
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("OBSTACLE_GAP", OBSTACLE_GAP);
    fields.add("ENEMY_SPAWN_TIME", ENEMY_SPAWN_TIME);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("MOVE_HORIZONTAL", MOVE_HORIZONTAL);
    fields.add("OBSTACLE_REPEAT", OBSTACLE_REPEAT);
    fields.add("OBSTACLE_REPEAT_SPEED", OBSTACLE_REPEAT_SPEED);
    fields.add("PATTERN_TYPE", PATTERN_TYPE);
    fields.add("boolIsActive", boolIsActive);
    fields.add("boolIsSpawnObstacle", boolIsSpawnObstacle);
    fields.add("intSpawnEnemyTime", intSpawnEnemyTime);
    fields.add("intSpawnMode", intSpawnMode);
    fields.add("intSpawnTarget", intSpawnTarget);
    fields.add("floatPreviousX", floatPreviousX);
    fields.add("floatPreviousY", floatPreviousY);
    fields.add("floatSpeedX", floatSpeedX);
    fields.add("floatSpeedY", floatSpeedY);
}

void start(engine::Component& self, SpawnerState& spawner) {
    const engine::SettingsStore& settings = self.world().settings();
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
    if (isPause(spawner) || !spawner.boolIsActive) {
        return Launch::Nothing;
    }
    if (!spawner.boolIsSpawnObstacle) {
        if (spawner.intSpawnMode != kEnemyPhase) {
            return Launch::Nothing;
        }
        --spawner.intSpawnEnemyTime;
        if (spawner.intSpawnEnemyTime > 0) {
            return Launch::Nothing;
        }
        spawner.intSpawnEnemyTime = 0;
        spawner.boolIsSpawnObstacle = true;
    }
    spawner.boolIsSpawnObstacle = false;
    // A tampered store may hold INT_MIN; it is below 0 already and stays there.
    if (spawner.intSpawnTarget > INT_MIN) {
        --spawner.intSpawnTarget;
    }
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
    object.transform().localScale = glm::vec3(1.0f);
}

}  // namespace game::spawn
