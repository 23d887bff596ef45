#include "actors/Enemy_2_3DScript.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/ActorMotion.h"
#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
constexpr float kDashFactor = 3.0f;
}  // namespace

void Enemy_2_3DScript::describe(engine::Fields& fields) {
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("V_MOVE", V_MOVE);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("PREFAB_BULLET_ENEMY_3D", PREFAB_BULLET_ENEMY_3D);
    fields.add("boolIsActive", boolIsActive);
    fields.add("boolIsDead", boolIsDead);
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
}

void Enemy_2_3DScript::spawnEnemy(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ,
                                  float floatSpeedX, float floatSpeedY, float floatEnemyHP,
                                  engine::Ref<MainGameScript> scriptMainGame) {
    SCRIPT_MAIN_GAME = scriptMainGame;
    floatX = floatX1;
    floatY = floatY1;
    floatZ = floatPosZ;
    floatTargetX = floatX2;
    floatTargetY = floatY2;
    SPEED_X = floatSpeedX;
    SPEED_Y = floatSpeedY;
    floatHP = floatEnemyHP;
    boolIsActive = true;
    boolIsDead = false;
    floatDashSpeed = 0.0f;
    floatTimeOfBullet = enemy::kFirstShotCounter;
    place();
    V_MOVE = floatX == floatTargetX;
}

void Enemy_2_3DScript::EnemyDead() { die(); }

void Enemy_2_3DScript::Start() { place(); }

void Enemy_2_3DScript::Update() {
    if (enemy::isFrozen(SCRIPT_MAIN_GAME)) {
        return;
    }
    if (boolIsDead) {
        deathStep();
        return;
    }
    if (!boolIsActive) {
        return;
    }
    travel();
    dash();
    if (isInFiringWindow()) {
        floatTimeOfBullet += 1.0f;
        if (floatTimeOfBullet >= enemy::kFramesPerShot) {
            floatTimeOfBullet = 0.0f;
            shoot();
        }
    }
    place();
    if (floatX == floatTargetX && floatY == floatTargetY) {
        world().destroy(gameObject());
    }
}

void Enemy_2_3DScript::OnCollisionEnter(engine::GameObject& other) {
    if (enemy::isFrozen(SCRIPT_MAIN_GAME) || !boolIsActive || boolIsDead || other.tag() != "Bullet_Player") {
        return;
    }
    enemy::consumeBullet(other);
    floatHP -= 1.0f;
    if (floatHP <= 0.0f) {
        floatHP = 0.0f;
        die();
        SCRIPT_MAIN_GAME->addScore(kKillScore);
    }
    enemy::playHitSound(*SCRIPT_MAIN_GAME);
}

void Enemy_2_3DScript::travel() {
    floatX = motion::stepTowards(floatX, floatTargetX, SPEED_X + floatDashSpeed);
    floatY = motion::stepTowards(floatY, floatTargetY, SPEED_Y + floatDashSpeed);
}

// Past the quarter line the enemy speeds up for good; the new speed counts
// from the next frame's travel.
void Enemy_2_3DScript::dash() {
    const MainGameScript& mainGame = *SCRIPT_MAIN_GAME;
    const float travelled = V_MOVE ? floatY : floatX;
    const float dashLine = enemy::quarterOf(V_MOVE ? mainGame.SCREEN_H : mainGame.SCREEN_W);
    if (travelled <= dashLine) {
        floatDashSpeed = kDashFactor * (V_MOVE ? SPEED_Y : SPEED_X);
    }
}

// On screen and not yet past the craft.
bool Enemy_2_3DScript::isInFiringWindow() const {
    const MainGameScript& mainGame = *SCRIPT_MAIN_GAME;
    if (V_MOVE) {
        return floatY <= enemy::halfOf(mainGame.SCREEN_H) && floatY > mainGame.PLAYER_Y;
    }
    return floatX <= enemy::halfOf(mainGame.SCREEN_W) && floatX > mainGame.PLAYER_X;
}

// From where the enemy was last placed, at the base speed without the dash.
void Enemy_2_3DScript::shoot() {
    const glm::vec3 position = gameObject().transform().localPosition;
    const float speed = enemy::kBulletSpeedFactor * (V_MOVE ? SPEED_Y : SPEED_X);
    enemy::fireAimedBullet(*this, PREFAB_BULLET_ENEMY_3D, glm::vec2(position.x, position.y), floatZ, speed,
                           SCRIPT_MAIN_GAME);
}

void Enemy_2_3DScript::place() { gameObject().transform().localPosition = glm::vec3(floatX, floatY, floatZ); }

void Enemy_2_3DScript::deathStep() {
    if (enemy::shrinkWhileDying(floatResize)) {
        world().destroy(gameObject());
    }
    place();
    gameObject().transform().localScale = glm::vec3(floatScale * floatResize);
    gameObject().transform().rotate(glm::vec3(enemy::kDeathSpinDegrees));
}

void Enemy_2_3DScript::die() {
    boolIsDead = true;
    floatScale = gameObject().transform().localScale.x;
    floatResize = 1.0f;
    enemy::switchColliderOff(gameObject());
}

}  // namespace game
