#include "actors/Enemy_1_3DScript.h"

#include <utility>

#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// Past a quarter of the screen it flies at 3.5 times its speed.
constexpr float kDashFactor = 2.5f;
}  // namespace

void Enemy_1_3DScript::describe(engine::Fields& fields) {
    flight.describe(fields);
    fields.add("floatDashSpeed", floatDashSpeed);
}

void Enemy_1_3DScript::spawnEnemy(const enemy::SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame) {
    enemy::spawn(*this, flight, values, std::move(scriptMainGame));
    floatDashSpeed = 0.0f;
}

void Enemy_1_3DScript::EnemyDead() { enemy::die(*this, flight); }

void Enemy_1_3DScript::Start() { enemy::placeAt(*this, enemy::pathPoint(flight)); }

void Enemy_1_3DScript::Update() {
    enemy::frameStep(*this, flight, enemy::pathPoint(flight), [this] { fly(); });
}

void Enemy_1_3DScript::OnCollisionEnter(engine::GameObject& other) { enemy::hitBy(*this, flight, other, kKillScore); }

// Kind 1 never shoots and never weaves.
void Enemy_1_3DScript::fly() {
    enemy::travel(flight, floatDashSpeed);
    enemy::dash(flight, enemy::quarterScreen(flight), kDashFactor, floatDashSpeed);
    enemy::placeAt(*this, enemy::pathPoint(flight));
    enemy::destroyAtTarget(*this, flight);
}

}  // namespace game
