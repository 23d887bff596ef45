#pragma once

#include "actors/EnemyScript.h"
#include "actors/EnemyState.h"
#include "engine/NamedComponent.h"

namespace game {

/// Enemy kind 4: flies straight to its target, dashes at 3.5 times its speed
/// past the centre line, weaves to one side of its path and back, and fires
/// aimed shots from 64 units ahead of itself. Worth 20 when shot down.
class Enemy_4_3DScript final : public engine::NamedComponent<"Enemy_4_3DScript", enemy::EnemyScript> {
public:
    static constexpr int kKillScore = 20;

private:
    void fly() override;
    glm::vec3 placement() const override;
    int killScore() const override { return kKillScore; }
    void startOwnState() override;
    void describeOwn(engine::Fields& fields) override;

    enemy::GunState gun;
    enemy::WeaveState weave;
    float floatDashSpeed = 0.0f;
};

}  // namespace game
