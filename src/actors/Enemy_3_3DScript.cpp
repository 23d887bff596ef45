#include "actors/Enemy_3_3DScript.h"

#include "actors/EnemyCommon.h"
#include "engine/Fields.h"

namespace game {

namespace {
// It fires from 64 units ahead of itself along its travel.
constexpr float kMuzzleAhead = 64.0f;
}  // namespace

void Enemy_3_3DScript::describeOwn(engine::Fields& fields) {
    gun.describe(fields);
    weave.describe(fields);
}

void Enemy_3_3DScript::startOwnState() {
    enemy::startShotCounter(gun);
    enemy::startWeave(weave);
}

glm::vec3 Enemy_3_3DScript::placement() const { return enemy::weavePoint(flight, weave); }

// Kind 3 never dashes: its speed stays what the formation gave it. The shot
// leaves from where the enemy was placed last frame, so it comes before this
// frame's placement; the weave moved here shows from the next frame.
void Enemy_3_3DScript::fly() {
    enemy::travel(flight);
    enemy::shootWhenDue(*this, flight, gun, kMuzzleAhead);
    enemy::placeAt(*this, placement());
    enemy::advanceWeave(weave);
    enemy::destroyAtTarget(*this, flight);
}

}  // namespace game
