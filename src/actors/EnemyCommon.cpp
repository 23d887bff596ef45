#include "actors/EnemyCommon.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "actors/ActorMotion.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Bullet3DScript.h"
#include "presentation/SoundPlayerScript.h"

namespace game::enemy {

namespace {

constexpr float kWeaveStep = 10.0f;
constexpr float kWeaveAmplitude = 256.0f;
/// Width and height of every enemy bullet, for its screen-edge test.
constexpr float kBulletSize = 32.0f;
/// Bullets fly at this multiple of the enemy's base travel speed.
constexpr float kBulletSpeedFactor = 1.25f;
constexpr float kFramesPerShot = 100.0f;
/// Shrink per frame while dying, and the size at which the enemy is removed.
constexpr float kResizeStep = 0.05f;
constexpr float kResizeEnd = 0.01f;
/// Turn per frame while dying, Euler degrees in the object's own space.
constexpr float kDeathSpinDegrees = 30.0f;

/// A quarter of a screen size, divided in whole numbers like motion::halfOf:
/// a height of 1001 gives 250.
float quarterOf(int screenSize) { return static_cast<float>(screenSize / 4); }

float travelled(const CommonFields& enemy) { return enemy.V_MOVE ? enemy.floatY : enemy.floatX; }
float baseSpeed(const CommonFields& enemy) { return enemy.V_MOVE ? enemy.SPEED_Y : enemy.SPEED_X; }
int screenAlongTravel(const CommonFields& enemy) {
    const MainGameScript& mainGame = *enemy.SCRIPT_MAIN_GAME;
    return enemy.V_MOVE ? mainGame.SCREEN_H : mainGame.SCREEN_W;
}

bool isFrozen(const engine::Ref<MainGameScript>& scriptMainGame) {
    const MainGameScript* mainGame = scriptMainGame.get();
    return mainGame == nullptr || mainGame->STOP || mainGame->PAUSE;
}

void switchColliderOff(engine::GameObject& object) {
    if (object.collider) {
        object.collider->enabled = false;
    }
}

void playHitSound(MainGameScript& mainGame) {
    if (SoundPlayerScript* soundPlayer = mainGame.SOUND_PLAYER.get()) {
        soundPlayer->PlaySoundHit();
    }
}

// On screen and not yet past the craft, on the path coordinates (no weave).
bool isInFiringWindow(const CommonFields& enemy, float muzzleAhead) {
    const MainGameScript& mainGame = *enemy.SCRIPT_MAIN_GAME;
    if (enemy.V_MOVE) {
        return enemy.floatY - muzzleAhead <= motion::halfOf(mainGame.SCREEN_H) && enemy.floatY > mainGame.PLAYER_Y;
    }
    return enemy.floatX <= motion::halfOf(mainGame.SCREEN_W) && enemy.floatX - muzzleAhead > mainGame.PLAYER_X;
}

/// The bullet speeds of an aimed shot. Bullets subtract their speeds each
/// frame, so aiming from the craft to the muzzle sends the bullet from the
/// muzzle towards the craft. A muzzle exactly on the craft gives angle 0.
glm::vec2 aimedBulletSpeed(glm::vec2 muzzle, glm::vec2 player, float speed) {
    const float theta = std::atan2(muzzle.y - player.y, muzzle.x - player.x);
    return {speed * std::cos(theta), speed * std::sin(theta)};
}

// From ahead of where the enemy was last placed (weave included), towards
// where the craft is now, at the base speed without the dash. The bullet
// joins the enemy's parent, the spawner.
void fireAimedBullet(const CommonFields& enemy, const engine::Template& bulletTemplate, float muzzleAhead) {
    if (!bulletTemplate) {
        return;
    }
    engine::World& world = enemy.self.world();
    engine::GameObject& bullet = world.instantiate(bulletTemplate);
    Bullet3DScript* bulletScript = bullet.getComponent<Bullet3DScript>();
    if (bulletScript == nullptr) {
        // An inert copy would sit at the origin for the rest of the scene.
        world.destroy(bullet);
        return;
    }
    const glm::vec3 position = enemy.self.gameObject().transform().localPosition;
    glm::vec2 muzzle(position.x, position.y);
    (enemy.V_MOVE ? muzzle.y : muzzle.x) -= muzzleAhead;

    const MainGameScript& mainGame = *enemy.SCRIPT_MAIN_GAME;
    const glm::vec2 speeds =
        aimedBulletSpeed(muzzle, {mainGame.PLAYER_X, mainGame.PLAYER_Y}, kBulletSpeedFactor * baseSpeed(enemy));
    bulletScript->spawnBullet(muzzle.x, muzzle.y, enemy.floatZ, kBulletSize, kBulletSize, speeds.x, speeds.y,
                              mainGame.SCREEN_W, mainGame.SCREEN_H, enemy.SCRIPT_MAIN_GAME);
    bullet.setParent(enemy.self.gameObject().parent(), true);
    bullet.transform().localScale = glm::vec3(1.0f);
}

}  // namespace

void spawn(const CommonFields& enemy, const SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame) {
    enemy.SCRIPT_MAIN_GAME = std::move(scriptMainGame);
    enemy.floatX = values.floatX1;
    enemy.floatY = values.floatY1;
    enemy.floatZ = values.floatPosZ;
    enemy.floatTargetX = values.floatX2;
    enemy.floatTargetY = values.floatY2;
    enemy.SPEED_X = values.floatSpeedX;
    enemy.SPEED_Y = values.floatSpeedY;
    enemy.floatHP = values.floatEnemyHP;
    enemy.boolIsActive = true;
    enemy.boolIsDead = false;
    placeAt(enemy, pathPoint(enemy));
    // A start straight above the target counts as travel along Y, even when
    // it is the target itself.
    enemy.V_MOVE = enemy.floatX == enemy.floatTargetX;
}

void startWeave(const WeaveFields& weave) {
    weave.boolIsRepeatOpposite = false;
    weave.floatRepeat = 0.0f;
    weave.floatRepeatSpeed = kWeaveStep;
    weave.floatRepeatTarget = kWeaveAmplitude;
}

glm::vec3 pathPoint(const CommonFields& enemy) { return {enemy.floatX, enemy.floatY, enemy.floatZ}; }

glm::vec3 weavePoint(const CommonFields& enemy, float floatRepeat) {
    glm::vec3 point = pathPoint(enemy);
    (enemy.V_MOVE ? point.x : point.y) += floatRepeat;
    return point;
}

void placeAt(const CommonFields& enemy, const glm::vec3& point) {
    enemy.self.gameObject().transform().localPosition = point;
}

FrameStep frameStepFor(const CommonFields& enemy) {
    if (isFrozen(enemy.SCRIPT_MAIN_GAME)) {
        return FrameStep::Nothing;
    }
    if (enemy.boolIsDead) {
        return FrameStep::Dying;
    }
    return enemy.boolIsActive ? FrameStep::Flying : FrameStep::Nothing;
}

void travel(const CommonFields& enemy) {
    enemy.floatX = motion::stepTowards(enemy.floatX, enemy.floatTargetX, enemy.SPEED_X);
    enemy.floatY = motion::stepTowards(enemy.floatY, enemy.floatTargetY, enemy.SPEED_Y);
}

void travel(const CommonFields& enemy, float floatDashSpeed) {
    enemy.floatX = motion::stepTowards(enemy.floatX, enemy.floatTargetX, enemy.SPEED_X + floatDashSpeed);
    enemy.floatY = motion::stepTowards(enemy.floatY, enemy.floatTargetY, enemy.SPEED_Y + floatDashSpeed);
}

float quarterScreen(const CommonFields& enemy) { return quarterOf(screenAlongTravel(enemy)); }

void dash(const CommonFields& enemy, float dashLine, float dashFactor, float& floatDashSpeed) {
    if (travelled(enemy) <= dashLine) {
        floatDashSpeed = dashFactor * baseSpeed(enemy);
    }
}

void shootWhenDue(const CommonFields& enemy, const engine::Template& bulletTemplate, float muzzleAhead,
                  float& floatTimeOfBullet) {
    if (!isInFiringWindow(enemy, muzzleAhead)) {
        return;
    }
    floatTimeOfBullet += 1.0f;
    if (floatTimeOfBullet >= kFramesPerShot) {
        // The counter restarts even when the shot comes to nothing.
        floatTimeOfBullet = 0.0f;
        fireAimedBullet(enemy, bulletTemplate, muzzleAhead);
    }
}

void advanceWeave(const WeaveFields& weave) {
    if (weave.floatRepeatTarget == 0.0f) {
        return;
    }
    if (!weave.boolIsRepeatOpposite) {
        weave.floatRepeat += weave.floatRepeatSpeed;
        if (weave.floatRepeat >= weave.floatRepeatTarget) {
            weave.floatRepeat = weave.floatRepeatTarget;
            weave.boolIsRepeatOpposite = true;
        }
    } else {
        weave.floatRepeat -= weave.floatRepeatSpeed;
        if (weave.floatRepeat <= 0.0f) {
            weave.floatRepeat = 0.0f;
            weave.boolIsRepeatOpposite = false;
        }
    }
}

void destroyAtTarget(const CommonFields& enemy) {
    if (enemy.floatX == enemy.floatTargetX && enemy.floatY == enemy.floatTargetY) {
        enemy.self.world().destroy(enemy.self.gameObject());
    }
}

void deathStep(const CommonFields& enemy, const glm::vec3& point) {
    engine::GameObject& object = enemy.self.gameObject();
    enemy.floatResize -= kResizeStep;
    if (enemy.floatResize <= kResizeEnd) {
        enemy.floatResize = kResizeEnd;
        // Removal waits for the end of the frame, so the last look is still set.
        enemy.self.world().destroy(object);
    }
    placeAt(enemy, point);
    object.transform().localScale = glm::vec3(enemy.floatScale * enemy.floatResize);
    object.transform().rotate(glm::vec3(kDeathSpinDegrees));
}

void die(const CommonFields& enemy) {
    enemy.boolIsDead = true;
    enemy.floatScale = enemy.self.gameObject().transform().localScale.x;
    enemy.floatResize = 1.0f;
    switchColliderOff(enemy.self.gameObject());
}

void hitBy(const CommonFields& enemy, engine::GameObject& other, int killScore) {
    if (isFrozen(enemy.SCRIPT_MAIN_GAME) || !enemy.boolIsActive || enemy.boolIsDead ||
        other.tag() != "Bullet_Player") {
        return;
    }
    switchColliderOff(other);
    other.world().destroy(other);
    enemy.floatHP -= 1.0f;
    if (enemy.floatHP <= 0.0f) {
        enemy.floatHP = 0.0f;
        die(enemy);
        enemy.SCRIPT_MAIN_GAME->addScore(killScore);
    }
    playHitSound(*enemy.SCRIPT_MAIN_GAME);
}

}  // namespace game::enemy
