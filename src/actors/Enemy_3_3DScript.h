#pragma once

#include <string_view>

#include "actors/EnemyState.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class MainGameScript;

/// Enemy kind 3: flies straight to its target at constant speed, weaves to
/// one side of its path and back, and fires aimed shots from 64 units ahead
/// of itself. Worth 15 when shot down.
class Enemy_3_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Enemy_3_3DScript";
    static constexpr int kKillScore = 15;

    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    /// Sets every run-time value and makes the enemy active; the creator then
    /// adopts the object. The enemy travels along Y when the start and target
    /// X are equal, along X otherwise.
    void spawnEnemy(const enemy::SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame);
    /// Rammed by the craft: dies without score or sound.
    void EnemyDead();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::GameObject& other) override;

private:
    /// One frame of flight, once spawned and neither dying nor frozen.
    void fly();

    enemy::FlightState flight;
    enemy::GunState gun;
    enemy::WeaveState weave;
};

}  // namespace game
