#include "actors/Obstacle_2_3DScript.h"

#include "actors/ActorMotion.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

namespace {
// Spin per frame about the block's own axis across its travel, in degrees.
constexpr float kSpinDegrees = 15.0f;
}  // namespace

void Obstacle_2_3DScript::describe(engine::Fields& fields) {
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("SPAWN_X", SPAWN_X);
    fields.add("SPAWN_Y", SPAWN_Y);
    fields.add("SPAWN_Z", SPAWN_Z);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
    fields.add("MATERIAL_DEFAULT", MATERIAL_DEFAULT);
    fields.add("MATERIAL_ALPHA", MATERIAL_ALPHA);
    fields.add("boolIsActive", boolIsActive);
    fields.add("boolIsBaseObstacle", boolIsBaseObstacle);
    fields.add("boolIsRepeatOpposite", boolIsRepeatOpposite);
    fields.add("boolIsMoveHorizontal", boolIsMoveHorizontal);
    fields.add("floatX", floatX);
    fields.add("floatY", floatY);
    fields.add("floatZ", floatZ);
    fields.add("floatTargetX", floatTargetX);
    fields.add("floatTargetY", floatTargetY);
    fields.add("floatRepeat", floatRepeat);
    fields.add("floatRepeatDelay", floatRepeatDelay);
    fields.add("floatRepeatSpeed", floatRepeatSpeed);
    fields.add("floatRepeatTarget", floatRepeatTarget);
}

void Obstacle_2_3DScript::spawnObstacle(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ,
                                        float floatSpeedX, float floatSpeedY, float floatRepeatValue,
                                        float floatRepeatSpeedValue, bool boolMoveHorizontalValue,
                                        bool boolBaseObstacleValue,
                                        engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D) {
    floatX = floatX1;
    floatY = floatY1;
    floatZ = floatPosZ;
    floatTargetX = floatX2;
    floatTargetY = floatY2;
    boolIsRepeatOpposite = false;
    floatRepeat = 0.0f;
    floatRepeatDelay = 0.0f;
    SPEED_X = floatSpeedX;
    SPEED_Y = floatSpeedY;
    boolIsActive = true;
    boolIsBaseObstacle = boolBaseObstacleValue;
    boolIsMoveHorizontal = boolMoveHorizontalValue;
    floatRepeatSpeed = floatRepeatSpeedValue;
    floatRepeatTarget = floatRepeatValue;
    SCRIPT_OBSTACLE_LOOP_2_3D = scriptObstacleLoop_2_3D;
    gameObject().transform().localPosition = {floatX1, floatY1, floatPosZ};
}

void Obstacle_2_3DScript::setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ) {
    SPAWN_X = floatSpawnX;
    SPAWN_Y = floatSpawnY;
    SPAWN_Z = floatSpawnZ;
}

void Obstacle_2_3DScript::Start() { gameObject().transform().localPosition = {floatX, floatY, floatZ}; }

void Obstacle_2_3DScript::Update() {
    const ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get();
    if (spawner == nullptr || spawner->isPause() || !boolIsActive) {
        return;
    }
    travelX();
    travelY();
    placeAndTurn();
    if (floatRepeatTarget != 0.0f) {
        motion::stepSwing({floatRepeat, floatRepeatDelay, boolIsRepeatOpposite}, floatRepeatSpeed, floatRepeatTarget);
    }
    if (floatX == floatTargetX && floatY == floatTargetY) {
        world().destroy(gameObject());
    }
}

void Obstacle_2_3DScript::travelX() {
    if (floatTargetX > floatX) {
        floatX = motion::stepTowards(floatX, floatTargetX, SPEED_X);
        if (boolIsBaseObstacle && floatX >= SPAWN_X) {
            releaseNextWave();
        }
    } else if (floatTargetX < floatX) {
        floatX = motion::stepTowards(floatX, floatTargetX, SPEED_X);
        if (boolIsBaseObstacle && floatX <= SPAWN_X) {
            releaseNextWave();
        }
    }
}

void Obstacle_2_3DScript::travelY() {
    if (floatTargetY > floatY) {
        floatY = motion::stepTowards(floatY, floatTargetY, SPEED_Y);
        if (boolIsBaseObstacle && floatY >= SPAWN_Y) {
            releaseNextWave();
        }
    } else if (floatTargetY < floatY) {
        floatY = motion::stepTowards(floatY, floatTargetY, SPEED_Y);
        if (boolIsBaseObstacle && floatY <= SPAWN_Y) {
            releaseNextWave();
        }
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
    bool levelWithPlayer = false;
    if (boolIsMoveHorizontal) {
        self.transform().localPosition = {floatX, floatY + floatRepeat, floatZ};
        self.transform().rotate({0.0f, kSpinDegrees, 0.0f});
        levelWithPlayer = floatX <= spawner.getPlayerX();
    } else {
        self.transform().localPosition = {floatX + floatRepeat, floatY, floatZ};
        self.transform().rotate({kSpinDegrees, 0.0f, 0.0f});
        levelWithPlayer = floatY <= spawner.getPlayerY();
    }
    // Once past the player the block is see-through; in three lanes it keeps
    // swinging, since the craft may still be beside it in another lane.
    if (levelWithPlayer) {
        self.setMaterialInChildren(MATERIAL_ALPHA);
    }
}

}  // namespace game
