#pragma once

#include "actors/EnemyScript.h"
#include "actors/EnemyState.h"
#include "engine/NamedComponent.h"

namespace game {

/// Enemy kind 2: flies straight to its target, dashes at 4 times its speed
/// past the quarter line and fires aimed shots from its own position while it
/// is on screen and ahead of the craft. Worth 10 when shot down.
class Enemy_2_3DScript final : public engine::NamedComponent<"Enemy_2_3DScript", enemy::EnemyScript> {
public:
    static constexpr int kKillScore = 10;

private:
    void fly() override;
    int killScore() const override { return kKillScore; }
    void startOwnState() override;
    void describeOwn(engine::Fields& fields) override;

    enemy::GunState gun;
    float floatDashSpeed = 0.0f;
};

}  // namespace game
