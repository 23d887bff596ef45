#include "actors/Enemy_3_3DScript.h"

#include <utility>

#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// It fires from 64 units ahead of itself along its travel.
constexpr float kMuzzleAhead = 64.0f;
}  // namespace

void Enemy_3_3DScript::describe(engine::Fields& fields) {
    flight.describe(fields);
    gun.describe(fields);
    weave.describe(fields);
}

void Enemy_3_3DScript::spawnEnemy(const enemy::SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame) {
    enemy::spawn(*this, flight, values, std::move(scriptMainGame));
    enemy::startShotCounter(gun);
    enemy::startWeave(weave);
}

void Enemy_3_3DScript::EnemyDead() { enemy::die(*this, flight); }

// The weave has not started yet, so the object sits on its path.
void Enemy_3_3DScript::Start() { enemy::placeAt(*this, enemy::pathPoint(flight)); }

void Enemy_3_3DScript::Update() {
    enemy::frameStep(*this, flight, enemy::weavePoint(flight, weave), [this] { fly(); });
}

void Enemy_3_3DScript::OnCollisionEnter(engine::GameObject& other) { enemy::hitBy(*this, flight, other, kKillScore); }

// Kind 3 never dashes: its speed stays what the formation gave it. The shot
// leaves from where the enemy was placed last frame, so it comes before this
// frame's placement; the weave moved here shows from the next frame.
void Enemy_3_3DScript::fly() {
    enemy::travel(flight);
    enemy::shootWhenDue(*this, flight, gun, kMuzzleAhead);
    enemy::placeAt(*this, enemy::weavePoint(flight, weave));
    enemy::advanceWeave(weave);
    enemy::destroyAtTarget(*this, flight);
}

}  // namespace game
