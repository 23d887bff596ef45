#include "actors/Obstacle_2_3DScript.h"

#include "actors/ActorMotion.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

namespace {
// Spin per frame about the block's own axis across its travel, in degrees.
constexpr float kSpinDegrees = 15.0f;
}  // namespace

void Obstacle_2_3DScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    fields.add("SPAWN_X", SPAWN_X);
    fields.add("SPAWN_Y", SPAWN_Y);
    fields.add("SPAWN_Z", SPAWN_Z);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
    fields.add("MATERIAL_DEFAULT", MATERIAL_DEFAULT);
    fields.add("MATERIAL_ALPHA", MATERIAL_ALPHA);
    fields.add("boolIsBaseObstacle", boolIsBaseObstacle);
}

void Obstacle_2_3DScript::spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                                        engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D) {
    boolIsBaseObstacle = boolBaseObstacleValue;
    SCRIPT_OBSTACLE_LOOP_2_3D = scriptObstacleLoop_2_3D;
    wall::spawn(*this, travel, values);
}

void Obstacle_2_3DScript::setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ) {
    SPAWN_X = floatSpawnX;
    SPAWN_Y = floatSpawnY;
    SPAWN_Z = floatSpawnZ;
}

void Obstacle_2_3DScript::Start() { gameObject().transform().localPosition = wall::pathPoint(travel); }

void Obstacle_2_3DScript::Update() {
    const ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get();
    if (spawner == nullptr || spawner->isPause() || !travel.boolIsActive) {
        return;
    }
    travelAxis(travel.floatX, travel.floatTargetX, travel.SPEED_X, SPAWN_X);
    travelAxis(travel.floatY, travel.floatTargetY, travel.SPEED_Y, SPAWN_Y);
    placeAndTurn();
    wall::swing(travel);
    wall::destroyAtTarget(*this, travel);
}

// A base block releases the next wave the first time its travel reaches the
// threshold, in the direction it travels.
void Obstacle_2_3DScript::travelAxis(float& position, float target, float speed, float threshold) {
    const bool increasing = target > position;
    const bool decreasing = target < position;
    if (!increasing && !decreasing) {
        return;
    }
    position = motion::stepTowards(position, target, speed);
    const bool reached = increasing ? position >= threshold : position <= threshold;
    if (boolIsBaseObstacle && reached) {
        releaseNextWave();
    }
}

// Clearing the flag first makes the release happen once per wave.
void Obstacle_2_3DScript::releaseNextWave() {
    boolIsBaseObstacle = false;
    SCRIPT_OBSTACLE_LOOP_2_3D->setSpawnObstacle(true);
}

void Obstacle_2_3DScript::placeAndTurn() {
    engine::GameObject& self = gameObject();
    const ObstacleLoop_2_3DScript& spawner = *SCRIPT_OBSTACLE_LOOP_2_3D;
    self.transform().localPosition = wall::swungPoint(travel);
    self.transform().rotate(travel.boolIsMoveHorizontal ? glm::vec3(0.0f, kSpinDegrees, 0.0f)
                                                        : glm::vec3(kSpinDegrees, 0.0f, 0.0f));
    // Once past the player the block is see-through; in three lanes it keeps
    // swinging, since the craft may still be beside it in another lane.
    if (wall::isLevelWith(travel, {spawner.getPlayerX(), spawner.getPlayerY()})) {
        self.setMaterialInChildren(MATERIAL_ALPHA);
    }
}

}  // namespace game
