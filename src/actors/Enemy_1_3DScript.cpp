#include "actors/Enemy_1_3DScript.h"

#include "actors/EnemyCommon.h"
#include "engine/Fields.h"

namespace game {

namespace {
// Past a quarter of the screen it flies at 3.5 times its speed.
constexpr float kDashFactor = 2.5f;
}  // namespace

void Enemy_1_3DScript::describeOwn(engine::Fields& fields) { GAPWING_FIELDS(fields, floatDashSpeed); }

// Kind 1 never shoots and never weaves.
void Enemy_1_3DScript::fly() {
    enemy::travel(flight, floatDashSpeed);
    enemy::dash(flight, enemy::quarterScreen(flight), kDashFactor, floatDashSpeed);
    enemy::placeAt(*this, enemy::pathPoint(flight));
    enemy::destroyAtTarget(*this, flight);
}

}  // namespace game
