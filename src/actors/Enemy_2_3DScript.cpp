#include "actors/Enemy_2_3DScript.h"

#include "actors/EnemyCommon.h"
#include "engine/Fields.h"

namespace game {

namespace {
// Past a quarter of the screen it flies at 4 times its speed.
constexpr float kDashFactor = 3.0f;
// It fires from its own position.
constexpr float kMuzzleAhead = 0.0f;
}  // namespace

void Enemy_2_3DScript::describeOwn(engine::Fields& fields) {
    gun.describe(fields);
    GAPWING_FIELDS(fields, floatDashSpeed);
}

void Enemy_2_3DScript::startOwnState() {
    floatDashSpeed = 0.0f;
    enemy::startShotCounter(gun);
}

// The shot leaves from where the enemy was placed last frame, so it comes
// before this frame's placement. Kind 2 never weaves.
void Enemy_2_3DScript::fly() {
    enemy::travel(flight, floatDashSpeed);
    enemy::dash(flight, enemy::quarterScreen(flight), kDashFactor, floatDashSpeed);
    enemy::shootWhenDue(*this, flight, gun, kMuzzleAhead);
    enemy::placeAt(*this, enemy::pathPoint(flight));
    enemy::destroyAtTarget(*this, flight);
}

}  // namespace game
