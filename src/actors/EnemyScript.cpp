/*
 * Connects the engine's callbacks to the shared enemy steps, which all work on the one flight
 * state, and leaves the differences to the kind's virtual hooks.
 */
#include "actors/EnemyScript.h"

#include <utility>

#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game::enemy {

void EnemyScript::describe(engine::Fields& fields) {
    flight.describe(fields);
    describeOwn(fields);
}

void EnemyScript::spawnEnemy(const SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame) {
    spawn(*this, flight, values, std::move(scriptMainGame));
    startOwnState();
}

void EnemyScript::EnemyDead() { die(*this, flight); }

// A weave has not started yet, so every kind starts on its path.
void EnemyScript::Start() { placeAt(*this, pathPoint(flight)); }

void EnemyScript::Update() {
    // placement() is worked out every frame but only the death step uses it; fly() places the
    // object itself.
    frameStep(*this, flight, placement(), [this] { fly(); });
}

glm::vec3 EnemyScript::placement() const { return pathPoint(flight); }

void EnemyScript::OnCollisionEnter(engine::GameObject& other) { hitBy(*this, flight, other, killScore()); }

}  // namespace game::enemy
