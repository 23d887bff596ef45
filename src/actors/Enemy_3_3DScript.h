#pragma once

#include "actors/EnemyScript.h"
#include "actors/EnemyState.h"
#include "engine/NamedComponent.h"

namespace game {

/// Enemy kind 3: flies straight to its target at constant speed, weaves to
/// one side of its path and back, and fires aimed shots from 64 units ahead
/// of itself. Worth 15 when shot down.
class Enemy_3_3DScript final : public engine::NamedComponent<"Enemy_3_3DScript", enemy::EnemyScript> {
public:
    static constexpr int kKillScore = 15;

private:
    void fly() override;
    glm::vec3 placement() const override;
    int killScore() const override { return kKillScore; }
    void startOwnState() override;
    void describeOwn(engine::Fields& fields) override;

    enemy::GunState gun;
    enemy::WeaveState weave;
};

}  // namespace game
