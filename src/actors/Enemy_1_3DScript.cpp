#include "actors/Enemy_1_3DScript.h"

#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// Past a quarter of the screen it flies at 3.5 times its speed.
constexpr float kDashFactor = 2.5f;
}  // namespace

void Enemy_1_3DScript::describe(engine::Fields& fields) {
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("V_MOVE", V_MOVE);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("boolIsActive", boolIsActive);
    fields.add("boolIsDead", boolIsDead);
    fields.add("floatX", floatX);
    fields.add("floatY", floatY);
    fields.add("floatZ", floatZ);
    fields.add("floatTargetX", floatTargetX);
    fields.add("floatTargetY", floatTargetY);
    fields.add("floatHP", floatHP);
    fields.add("floatDashSpeed", floatDashSpeed);
    fields.add("floatScale", floatScale);
    fields.add("floatResize", floatResize);
}

void Enemy_1_3DScript::spawnEnemy(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ,
                                  float floatSpeedX, float floatSpeedY, float floatEnemyHP,
                                  engine::Ref<MainGameScript> scriptMainGame) {
    enemy::spawn(common(), {floatX1, floatX2, floatY1, floatY2, floatPosZ, floatSpeedX, floatSpeedY, floatEnemyHP},
                 scriptMainGame);
    floatDashSpeed = 0.0f;
}

void Enemy_1_3DScript::EnemyDead() { enemy::die(common()); }

void Enemy_1_3DScript::Start() { enemy::placeAt(common(), enemy::pathPoint(common())); }

void Enemy_1_3DScript::Update() {
    switch (enemy::frameStepFor(common())) {
        case enemy::FrameStep::Dying:
            enemy::deathStep(common(), enemy::pathPoint(common()));
            break;
        case enemy::FrameStep::Flying:
            fly();
            break;
        case enemy::FrameStep::Nothing:
            break;
    }
}

void Enemy_1_3DScript::OnCollisionEnter(engine::GameObject& other) { enemy::hitBy(common(), other, kKillScore); }

// Kind 1 never shoots and never weaves.
void Enemy_1_3DScript::fly() {
    enemy::travel(common(), floatDashSpeed);
    enemy::dash(common(), enemy::quarterScreen(common()), kDashFactor, floatDashSpeed);
    enemy::placeAt(common(), enemy::pathPoint(common()));
    enemy::destroyAtTarget(common());
}

enemy::CommonFields Enemy_1_3DScript::common() {
    return {*this, SPEED_X, SPEED_Y, V_MOVE, SCRIPT_MAIN_GAME, boolIsActive, boolIsDead, floatX,
            floatY, floatZ, floatTargetX, floatTargetY, floatHP, floatScale, floatResize};
}

}  // namespace game
