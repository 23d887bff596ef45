#pragma once

#include "actors/EnemyScript.h"
#include "engine/NamedComponent.h"

namespace game {

/// Enemy kind 1: flies straight to its target, dashes at 3.5 times its speed
/// past the quarter line, never shoots. Worth 5 when shot down.
class Enemy_1_3DScript final : public engine::NamedComponent<"Enemy_1_3DScript", enemy::EnemyScript> {
public:
    static constexpr int kKillScore = 5;

private:
    void fly() override;
    int killScore() const override { return kKillScore; }
    void startOwnState() override { floatDashSpeed = 0.0f; }
    void describeOwn(engine::Fields& fields) override;

    float floatDashSpeed = 0.0f;
};

}  // namespace game
