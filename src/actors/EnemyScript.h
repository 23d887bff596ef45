#pragma once

#include "actors/EnemyCatalogue.h"
#include "actors/EnemyState.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class MainGameScript;

namespace enemy {

/// What every enemy kind does: spawning, the frame step that freezes, dies
/// or flies, being rammed and being shot, each by the numbers of its kind's
/// row in kEnemyKinds. Each kind is its own component
/// (enemy::EnemyKindScript<"Enemy_N_3DScript">) and adds only its row.
class EnemyScript : public engine::Component {
public:
    /// The kind's row in kEnemyKinds.
    virtual const EnemyKind& kind() const = 0;

    void describe(engine::Fields& fields) final;

    /// Sets every run-time value and makes the enemy active; the creator then
    /// adopts the object. The enemy travels along Y when the start and target
    /// X are equal, along X otherwise.
    void spawnEnemy(const SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame);
    /// Rammed by the craft: dies without score or sound.
    void EnemyDead();
    /// The enemy's moving state, for a copy to be stepped ahead (EnemyFlight.h).
    const EnemyMotion& motion() const { return motion_; }

    void Start() final;
    void Update() final;
    void OnCollisionEnter(engine::GameObject& other) final;

private:
    /// One frame of flight, once spawned and neither dying nor frozen.
    void fly();

    EnemyMotion motion_;
};

}  // namespace enemy
}  // namespace game
