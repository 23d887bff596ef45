#include "actors/Enemy_4_3DScript.h"

#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// Past the centre line it flies at 3.5 times its speed.
constexpr float kDashLine = 0.0f;
constexpr float kDashFactor = 2.5f;
// It fires from 64 units ahead of itself along its travel.
constexpr float kMuzzleAhead = 64.0f;
}  // namespace

void Enemy_4_3DScript::describe(engine::Fields& fields) {
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("V_MOVE", V_MOVE);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("PREFAB_BULLET_ENEMY_3D", PREFAB_BULLET_ENEMY_3D);
    fields.add("boolIsActive", boolIsActive);
    fields.add("boolIsDead", boolIsDead);
    fields.add("boolIsRepeatOpposite", boolIsRepeatOpposite);
    fields.add("floatX", floatX);
    fields.add("floatY", floatY);
    fields.add("floatZ", floatZ);
    fields.add("floatTargetX", floatTargetX);
    fields.add("floatTargetY", floatTargetY);
    fields.add("floatHP", floatHP);
    fields.add("floatDashSpeed", floatDashSpeed);
    fields.add("floatTimeOfBullet", floatTimeOfBullet);
    fields.add("floatScale", floatScale);
    fields.add("floatResize", floatResize);
    fields.add("floatRepeat", floatRepeat);
    fields.add("floatRepeatSpeed", floatRepeatSpeed);
    fields.add("floatRepeatTarget", floatRepeatTarget);
}

void Enemy_4_3DScript::spawnEnemy(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ,
                                  float floatSpeedX, float floatSpeedY, float floatEnemyHP,
                                  engine::Ref<MainGameScript> scriptMainGame) {
    enemy::spawn(common(), {floatX1, floatX2, floatY1, floatY2, floatPosZ, floatSpeedX, floatSpeedY, floatEnemyHP},
                 scriptMainGame);
    floatDashSpeed = 0.0f;
    floatTimeOfBullet = enemy::kFirstShotCounter;
    enemy::startWeave(weaving());
}

void Enemy_4_3DScript::EnemyDead() { enemy::die(common()); }

// The weave has not started yet, so the object sits on its path.
void Enemy_4_3DScript::Start() { enemy::placeAt(common(), enemy::pathPoint(common())); }

void Enemy_4_3DScript::Update() {
    switch (enemy::frameStepFor(common())) {
        case enemy::FrameStep::Dying:
            enemy::deathStep(common(), enemy::weavePoint(common(), floatRepeat));
            break;
        case enemy::FrameStep::Flying:
            fly();
            break;
        case enemy::FrameStep::Nothing:
            break;
    }
}

void Enemy_4_3DScript::OnCollisionEnter(engine::GameObject& other) { enemy::hitBy(common(), other, kKillScore); }

// The shot leaves from where the enemy was placed last frame, so it comes
// before this frame's placement; the weave moved here shows from the next
// frame.
void Enemy_4_3DScript::fly() {
    enemy::travel(common(), floatDashSpeed);
    enemy::dash(common(), kDashLine, kDashFactor, floatDashSpeed);
    enemy::shootWhenDue(common(), PREFAB_BULLET_ENEMY_3D, kMuzzleAhead, floatTimeOfBullet);
    enemy::placeAt(common(), enemy::weavePoint(common(), floatRepeat));
    enemy::advanceWeave(weaving());
    enemy::destroyAtTarget(common());
}

enemy::CommonFields Enemy_4_3DScript::common() {
    return {*this, SPEED_X, SPEED_Y, V_MOVE, SCRIPT_MAIN_GAME, boolIsActive, boolIsDead, floatX,
            floatY, floatZ, floatTargetX, floatTargetY, floatHP, floatScale, floatResize};
}

enemy::WeaveFields Enemy_4_3DScript::weaving() {
    return {boolIsRepeatOpposite, floatRepeat, floatRepeatSpeed, floatRepeatTarget};
}

}  // namespace game
