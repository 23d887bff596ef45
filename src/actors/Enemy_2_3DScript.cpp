#include "actors/Enemy_2_3DScript.h"

#include <utility>

#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// Past a quarter of the screen it flies at 4 times its speed.
constexpr float kDashFactor = 3.0f;
// It fires from its own position.
constexpr float kMuzzleAhead = 0.0f;
}  // namespace

void Enemy_2_3DScript::describe(engine::Fields& fields) {
    flight.describe(fields);
    gun.describe(fields);
    fields.add("floatDashSpeed", floatDashSpeed);
}

void Enemy_2_3DScript::spawnEnemy(const enemy::SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame) {
    enemy::spawn(*this, flight, values, std::move(scriptMainGame));
    floatDashSpeed = 0.0f;
    enemy::startShotCounter(gun);
}

void Enemy_2_3DScript::EnemyDead() { enemy::die(*this, flight); }

void Enemy_2_3DScript::Start() { enemy::placeAt(*this, enemy::pathPoint(flight)); }

void Enemy_2_3DScript::Update() {
    enemy::frameStep(*this, flight, enemy::pathPoint(flight), [this] { fly(); });
}

void Enemy_2_3DScript::OnCollisionEnter(engine::GameObject& other) { enemy::hitBy(*this, flight, other, kKillScore); }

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
