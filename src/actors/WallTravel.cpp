#include "actors/WallTravel.h"

#include "actors/ActorMotion.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game::wall {

namespace {

// Spin per frame of a block about its own axis across its travel, and tumble
// per frame of a point in its own space, in degrees.
constexpr float kSpinDegrees = 15.0f;
constexpr float kTumbleDegrees = 5.0f;

// One frame of travel along one axis. A base block releases the next wall
// the first time its travel reaches the threshold, in the direction it
// travels; clearing the flag makes that happen once per wall.
bool travelAxis(float& position, float target, float speed, float threshold, BlockState& block) {
    const bool increasing = target > position;
    const bool decreasing = target < position;
    if (!increasing && !decreasing) {
        return false;
    }
    position = motion::stepTowards(position, target, speed);
    const bool reached = increasing ? position >= threshold : position <= threshold;
    if (block.boolIsBaseObstacle && reached) {
        block.boolIsBaseObstacle = false;
        return true;
    }
    return false;
}

}  // namespace

void TravelState::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SPEED_X, SPEED_Y, boolIsActive, boolIsRepeatOpposite, boolIsMoveHorizontal, floatX, floatY,
        floatZ, floatTargetX, floatTargetY, floatRepeat, floatRepeatDelay, floatRepeatSpeed, floatRepeatTarget);
}

void BlockState::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SPAWN_X, SPAWN_Y, SPAWN_Z, MATERIAL_DEFAULT, MATERIAL_ALPHA, boolIsBaseObstacle);
}

void spawn(engine::Component& self, TravelState& travel, const SpawnValues& values) {
    travel.floatX = values.floatX1;
    travel.floatY = values.floatY1;
    travel.floatZ = values.floatPosZ;
    travel.floatTargetX = values.floatX2;
    travel.floatTargetY = values.floatY2;
    travel.boolIsRepeatOpposite = false;
    travel.floatRepeat = 0.0f;
    travel.floatRepeatDelay = 0.0f;
    travel.SPEED_X = values.floatSpeedX;
    travel.SPEED_Y = values.floatSpeedY;
    travel.boolIsActive = true;
    travel.boolIsMoveHorizontal = values.boolMoveHorizontalValue;
    travel.floatRepeatSpeed = values.floatRepeatSpeedValue;
    travel.floatRepeatTarget = values.floatRepeatValue;
    self.gameObject().transform().localPosition = pathPoint(travel);
}

glm::vec3 pathPoint(const TravelState& travel) { return {travel.floatX, travel.floatY, travel.floatZ}; }

glm::vec3 swungPoint(const TravelState& travel) {
    glm::vec3 point = pathPoint(travel);
    (travel.boolIsMoveHorizontal ? point.y : point.x) += travel.floatRepeat;
    return point;
}

bool isLevelWith(const TravelState& travel, glm::vec2 player) {
    return travel.boolIsMoveHorizontal ? travel.floatX <= player.x : travel.floatY <= player.y;
}

void swing(TravelState& travel) {
    if (travel.floatRepeatTarget != 0.0f) {
        motion::stepSwing({travel.floatRepeat, travel.floatRepeatDelay, travel.boolIsRepeatOpposite},
                          travel.floatRepeatSpeed, travel.floatRepeatTarget);
    }
}

void destroyAtTarget(engine::Component& self, const TravelState& travel) {
    if (travel.floatX == travel.floatTargetX && travel.floatY == travel.floatTargetY) {
        self.world().destroy(self.gameObject());
    }
}

void stepPoint(engine::Component& self, TravelState& travel, glm::vec2 player) {
    travel.floatX = motion::stepTowards(travel.floatX, travel.floatTargetX, travel.SPEED_X);
    travel.floatY = motion::stepTowards(travel.floatY, travel.floatTargetY, travel.SPEED_Y);

    engine::Transform& transform = self.gameObject().transform();
    transform.localPosition = swungPoint(travel);
    static const glm::quat kTumble = engine::eulerToQuat(glm::vec3(kTumbleDegrees));
    transform.turnBy(kTumble);

    // Level with the player the swing stops for good, at its current offset.
    if (isLevelWith(travel, player)) {
        travel.floatRepeatTarget = 0.0f;
    }
    swing(travel);
    destroyAtTarget(self, travel);
}

bool stepBlock(engine::Component& self, TravelState& travel, BlockState& block, glm::vec2 player,
               PastPlayer pastPlayer) {
    bool release = travelAxis(travel.floatX, travel.floatTargetX, travel.SPEED_X, block.SPAWN_X, block);
    release = travelAxis(travel.floatY, travel.floatTargetY, travel.SPEED_Y, block.SPAWN_Y, block) || release;

    engine::GameObject& object = self.gameObject();
    object.transform().localPosition = swungPoint(travel);
    static const glm::quat kSpinAcross = engine::eulerToQuat(glm::vec3(0.0f, kSpinDegrees, 0.0f));
    static const glm::quat kSpinAlong = engine::eulerToQuat(glm::vec3(kSpinDegrees, 0.0f, 0.0f));
    object.transform().turnBy(travel.boolIsMoveHorizontal ? kSpinAcross : kSpinAlong);
    // Once past the player the block is see-through; a block that stops
    // swinging then holds its offset.
    if (isLevelWith(travel, player)) {
        object.setMaterialInChildren(block.MATERIAL_ALPHA);
        if (pastPlayer == PastPlayer::StopsSwinging) {
            travel.floatRepeatTarget = 0.0f;
        }
    }
    swing(travel);
    destroyAtTarget(self, travel);
    return release;
}

}  // namespace game::wall
