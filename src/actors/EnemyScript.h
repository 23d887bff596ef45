#pragma once

#include <glm/vec3.hpp>

#include "actors/EnemyState.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class MainGameScript;

namespace enemy {

/// What the four enemy kinds do alike: spawning, the frame step that freezes,
/// dies or flies, being rammed and being shot. Each kind is its own component
/// (engine::NamedComponent<"Enemy_N_3DScript", EnemyScript>) and adds only its
/// flight, its placement, its score and its own fields.
class EnemyScript : public engine::Component {
public:
    void describe(engine::Fields& fields) final;

    /// Sets every run-time value and makes the enemy active; the creator then
    /// adopts the object. The enemy travels along Y when the start and target
    /// X are equal, along X otherwise.
    void spawnEnemy(const SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame);
    /// Rammed by the craft: dies without score or sound.
    void EnemyDead();

    void Start() final;
    void Update() final;
    void OnCollisionEnter(engine::GameObject& other) final;

protected:
    FlightState flight;

private:
    /// One frame of flight, once spawned and neither dying nor frozen.
    virtual void fly() = 0;
    /// Where the object sits this frame; kinds that weave move off the path.
    virtual glm::vec3 placement() const;
    /// Shot down by the craft.
    virtual int killScore() const = 0;
    /// Resets the kind's own counters when it spawns.
    virtual void startOwnState() {}
    /// Adds the kind's own fields after the shared flight.
    virtual void describeOwn(engine::Fields& fields) { (void)fields; }
};

}  // namespace enemy
}  // namespace game
