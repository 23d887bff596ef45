#include "actors/Obstacle_1_3DScript.h"

#include "actors/ActorMotion.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace game {

namespace {
// Spin per frame about the block's own axis across its travel, in degrees.
constexpr float kSpinDegrees = 15.0f;
}  // namespace

void Obstacle_1_3DScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    fields.add("SPAWN_X", SPAWN_X);
    fields.add("SPAWN_Y", SPAWN_Y);
    fields.add("SPAWN_Z", SPAWN_Z);
    fields.add("SCRIPT_OBSTACLE_LOOP_1_3D", SCRIPT_OBSTACLE_LOOP_1_3D);
    fields.add("MATERIAL_DEFAULT", MATERIAL_DEFAULT);
    fields.add("MATERIAL_ALPHA", MATERIAL_ALPHA);
    fields.add("boolIsBaseObstacle", boolIsBaseObstacle);
}

void Obstacle_1_3DScript::spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                                        engine::Ref<ObstacleLoop_1_3DScript> scriptObstacleLoop_1_3D) {
    boolIsBaseObstacle = boolBaseObstacleValue;
    SCRIPT_OBSTACLE_LOOP_1_3D = scriptObstacleLoop_1_3D;
    wall::spawn(*this, travel, values);
}

void Obstacle_1_3DScript::setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ) {
    SPAWN_X = floatSpawnX;
    SPAWN_Y = floatSpawnY;
    SPAWN_Z = floatSpawnZ;
}

void Obstacle_1_3DScript::Start() { gameObject().transform().localPosition = wall::pathPoint(travel); }

void Obstacle_1_3DScript::Update() {
    const ObstacleLoop_1_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_1_3D.get();
    if (spawner == nullptr || spawner->isPause() || !travel.boolIsActive) {
        return;
    }
    travelAxis(travel.floatX, travel.floatTargetX, travel.SPEED_X, SPAWN_X);
    travelAxis(travel.floatY, travel.floatTargetY, travel.SPEED_Y, SPAWN_Y);
    placeAndTurn();
    wall::swing(travel);
    wall::destroyAtTarget(*this, travel);
}

// A base block releases the next wall the first time its travel reaches the
// threshold, in the direction it travels.
void Obstacle_1_3DScript::travelAxis(float& position, float target, float speed, float threshold) {
    const bool increasing = target > position;
    const bool decreasing = target < position;
    if (!increasing && !decreasing) {
        return;
    }
    position = motion::stepTowards(position, target, speed);
    const bool reached = increasing ? position >= threshold : position <= threshold;
    if (boolIsBaseObstacle && reached) {
        releaseNextWall();
    }
}

// Clearing the flag first makes the release happen once per wall.
void Obstacle_1_3DScript::releaseNextWall() {
    boolIsBaseObstacle = false;
    SCRIPT_OBSTACLE_LOOP_1_3D->setSpawnObstacle(true);
}

void Obstacle_1_3DScript::placeAndTurn() {
    engine::GameObject& self = gameObject();
    const ObstacleLoop_1_3DScript& spawner = *SCRIPT_OBSTACLE_LOOP_1_3D;
    self.transform().localPosition = wall::swungPoint(travel);
    self.transform().rotate(travel.boolIsMoveHorizontal ? glm::vec3(0.0f, kSpinDegrees, 0.0f)
                                                        : glm::vec3(kSpinDegrees, 0.0f, 0.0f));
    // Once past the player the block is see-through and holds its swing offset.
    if (wall::isLevelWith(travel, {spawner.getPlayerX(), spawner.getPlayerY()})) {
        self.setMaterialInChildren(MATERIAL_ALPHA);
        travel.floatRepeatTarget = 0.0f;
    }
}

}  // namespace game
