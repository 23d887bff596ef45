#include "actors/WallTravel.h"

#include "actors/ActorMotion.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game::wall {

void TravelState::describe(engine::Fields& fields) {
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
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

}  // namespace game::wall
