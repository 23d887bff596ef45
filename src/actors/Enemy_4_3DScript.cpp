#include "actors/Enemy_4_3DScript.h"

#include "actors/EnemyCommon.h"
#include "engine/Fields.h"

namespace game {

namespace {
// Past the centre line it flies at 3.5 times its speed.
constexpr float kDashLine = 0.0f;
constexpr float kDashFactor = 2.5f;
// It fires from 64 units ahead of itself along its travel.
constexpr float kMuzzleAhead = 64.0f;
}  // namespace

void Enemy_4_3DScript::describeOwn(engine::Fields& fields) {
    gun.describe(fields);
    weave.describe(fields);
    GAPWING_FIELDS(fields, floatDashSpeed);
}

void Enemy_4_3DScript::startOwnState() {
    floatDashSpeed = 0.0f;
    enemy::startShotCounter(gun);
    enemy::startWeave(weave);
}

glm::vec3 Enemy_4_3DScript::placement() const { return enemy::weavePoint(flight, weave); }

// The shot leaves from where the enemy was placed last frame, so it comes
// before this frame's placement; the weave moved here shows from the next
// frame.
void Enemy_4_3DScript::fly() {
    enemy::travel(flight, floatDashSpeed);
    enemy::dash(flight, kDashLine, kDashFactor, floatDashSpeed);
    enemy::shootWhenDue(*this, flight, gun, kMuzzleAhead);
    enemy::placeAt(*this, placement());
    enemy::advanceWeave(weave);
    enemy::destroyAtTarget(*this, flight);
}

}  // namespace game
