#include "actors/Point_2_3DScript.h"

#include "actors/ActorMotion.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

namespace {
// Tumble per frame, Euler degrees in the point's own space.
constexpr float kTumbleDegrees = 5.0f;
}  // namespace

void Point_2_3DScript::describe(engine::Fields& fields) {
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
    fields.add("boolIsActive", boolIsActive);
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

void Point_2_3DScript::spawnPoint(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ,
                                  float floatSpeedX, float floatSpeedY, float floatRepeatValue,
                                  float floatRepeatSpeedValue, bool boolMoveHorizontalValue,
                                  engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D) {
    floatX = floatX1;
    floatY = floatY1;
    floatZ = floatPosZ;
    floatTargetX = floatX2;
    floatTargetY = floatY2;
    floatRepeat = 0.0f;
    floatRepeatDelay = 0.0f;
    SPEED_X = floatSpeedX;
    SPEED_Y = floatSpeedY;
    boolIsActive = true;
    boolIsRepeatOpposite = false;
    boolIsMoveHorizontal = boolMoveHorizontalValue;
    floatRepeatSpeed = floatRepeatSpeedValue;
    floatRepeatTarget = floatRepeatValue;
    SCRIPT_OBSTACLE_LOOP_2_3D = scriptObstacleLoop_2_3D;
    gameObject().transform().localPosition = {floatX, floatY, floatZ};
}

void Point_2_3DScript::Start() { gameObject().transform().localPosition = {floatX, floatY, floatZ}; }

void Point_2_3DScript::Update() {
    const ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get();
    if (spawner == nullptr || spawner->isPause() || !boolIsActive) {
        return;
    }
    floatX = motion::stepTowards(floatX, floatTargetX, SPEED_X);
    floatY = motion::stepTowards(floatY, floatTargetY, SPEED_Y);

    engine::Transform& transform = gameObject().transform();
    float travelCoordinate = 0.0f;
    float playerCoordinate = 0.0f;
    if (boolIsMoveHorizontal) {
        transform.localPosition = {floatX, floatY + floatRepeat, floatZ};
        travelCoordinate = floatX;
        playerCoordinate = spawner->getPlayerX();
    } else {
        transform.localPosition = {floatX + floatRepeat, floatY, floatZ};
        travelCoordinate = floatY;
        playerCoordinate = spawner->getPlayerY();
    }
    transform.rotate({kTumbleDegrees, kTumbleDegrees, kTumbleDegrees});

    // Level with the player the swing stops for good, at its current offset.
    if (travelCoordinate <= playerCoordinate) {
        floatRepeatTarget = 0.0f;
    }
    if (floatRepeatTarget != 0.0f) {
        motion::stepSwing({floatRepeat, floatRepeatDelay, boolIsRepeatOpposite}, floatRepeatSpeed, floatRepeatTarget);
    }
    if (floatX == floatTargetX && floatY == floatTargetY) {
        world().destroy(gameObject());
    }
}

}  // namespace game
