#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class MainGameScript;

namespace enemy {
struct CommonFields;
}  // namespace enemy

/// Enemy kind 1: flies straight to its target, dashes at 3.5 times its speed
/// past the quarter line, never shoots. Worth 5 when shot down.
class Enemy_1_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Enemy_1_3DScript";
    static constexpr int kKillScore = 5;

    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    /// Sets every run-time value and makes the enemy active; the creator then
    /// adopts the object. The enemy travels along Y when the start and target
    /// X are equal, along X otherwise.
    void spawnEnemy(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ,
                    float floatSpeedX, float floatSpeedY, float floatEnemyHP,
                    engine::Ref<MainGameScript> scriptMainGame);
    /// Rammed by the craft: dies without score or sound.
    void EnemyDead();

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::GameObject& other) override;

private:
    /// Lends the fields every kind has to the shared enemy steps.
    enemy::CommonFields common();
    /// One frame of flight, once spawned and neither dying nor frozen.
    void fly();

    float SPEED_X = 5.0f;
    float SPEED_Y = 5.0f;
    bool V_MOVE = true;
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    bool boolIsActive = false;
    bool boolIsDead = false;
    float floatX = 0.0f;
    float floatY = 0.0f;
    float floatZ = 0.0f;
    float floatTargetX = 0.0f;
    float floatTargetY = 0.0f;
    float floatHP = 0.0f;
    float floatDashSpeed = 0.0f;
    float floatScale = 0.0f;
    float floatResize = 0.0f;
};

}  // namespace game
