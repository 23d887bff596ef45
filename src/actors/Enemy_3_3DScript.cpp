#include "actors/Enemy_3_3DScript.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/ActorMotion.h"
#include "actors/EnemyCommon.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
constexpr float kWeaveStep = 10.0f;
constexpr float kWeaveAmplitude = 256.0f;
}  // namespace

void Enemy_3_3DScript::describe(engine::Fields& fields) {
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
    fields.add("floatTimeOfBullet", floatTimeOfBullet);
    fields.add("floatScale", floatScale);
    fields.add("floatResize", floatResize);
    fields.add("floatRepeat", floatRepeat);
    fields.add("floatRepeatSpeed", floatRepeatSpeed);
    fields.add("floatRepeatTarget", floatRepeatTarget);
}

void Enemy_3_3DScript::spawnEnemy(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ,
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
    floatTimeOfBullet = enemy::kFirstShotCounter;
    gameObject().transform().localPosition = glm::vec3(floatX, floatY, floatZ);
    boolIsRepeatOpposite = false;
    floatRepeat = 0.0f;
    floatRepeatSpeed = kWeaveStep;
    floatRepeatTarget = kWeaveAmplitude;
    V_MOVE = floatX == floatTargetX;
}

void Enemy_3_3DScript::EnemyDead() { die(); }

void Enemy_3_3DScript::Start() { gameObject().transform().localPosition = glm::vec3(floatX, floatY, floatZ); }

void Enemy_3_3DScript::Update() {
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
    if (isInFiringWindow()) {
        floatTimeOfBullet += 1.0f;
        if (floatTimeOfBullet >= enemy::kFramesPerShot) {
            floatTimeOfBullet = 0.0f;
            shoot();
        }
    }
    place();
    weave();
    if (floatX == floatTargetX && floatY == floatTargetY) {
        world().destroy(gameObject());
    }
}

void Enemy_3_3DScript::OnCollisionEnter(engine::GameObject& other) {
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

// Kind 3 never dashes: its speed stays what the formation gave it.
void Enemy_3_3DScript::travel() {
    floatX = motion::stepTowards(floatX, floatTargetX, SPEED_X);
    floatY = motion::stepTowards(floatY, floatTargetY, SPEED_Y);
}

// The 64 enters the screen test along Y and the craft test along X.
bool Enemy_3_3DScript::isInFiringWindow() const {
    const MainGameScript& mainGame = *SCRIPT_MAIN_GAME;
    if (V_MOVE) {
        return floatY - enemy::kMuzzleAhead <= enemy::halfOf(mainGame.SCREEN_H) && floatY > mainGame.PLAYER_Y;
    }
    return floatX <= enemy::halfOf(mainGame.SCREEN_W) && floatX - enemy::kMuzzleAhead > mainGame.PLAYER_X;
}

// From 64 units ahead of where the enemy was last placed (weave included),
// at the base speed of the travel axis.
void Enemy_3_3DScript::shoot() {
    const glm::vec3 position = gameObject().transform().localPosition;
    glm::vec2 muzzle(position.x, position.y);
    if (V_MOVE) {
        muzzle.y -= enemy::kMuzzleAhead;
    } else {
        muzzle.x -= enemy::kMuzzleAhead;
    }
    const float speed = enemy::kBulletSpeedFactor * (V_MOVE ? SPEED_Y : SPEED_X);
    enemy::fireAimedBullet(*this, PREFAB_BULLET_ENEMY_3D, muzzle, floatZ, speed, SCRIPT_MAIN_GAME);
}

// The weave offset goes across the travel: onto X when flying along Y.
void Enemy_3_3DScript::place() {
    glm::vec3 position(floatX, floatY, floatZ);
    if (V_MOVE) {
        position.x += floatRepeat;
    } else {
        position.y += floatRepeat;
    }
    gameObject().transform().localPosition = position;
}

// The offset reached here is shown by the next frame's placement.
void Enemy_3_3DScript::weave() {
    enemy::advanceWeave(floatRepeat, boolIsRepeatOpposite, floatRepeatSpeed, floatRepeatTarget);
}

void Enemy_3_3DScript::deathStep() {
    if (enemy::shrinkWhileDying(floatResize)) {
        world().destroy(gameObject());
    }
    place();
    gameObject().transform().localScale = glm::vec3(floatScale * floatResize);
    gameObject().transform().rotate(glm::vec3(enemy::kDeathSpinDegrees));
}

void Enemy_3_3DScript::die() {
    boolIsDead = true;
    floatScale = gameObject().transform().localScale.x;
    floatResize = 1.0f;
    enemy::switchColliderOff(gameObject());
}

}  // namespace game
