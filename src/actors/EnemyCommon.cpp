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
/// spawnEnemy starts the shot counter here, so the first shot comes 20 frames
/// into the firing window.
constexpr float kFirstShotCounter = 80.0f;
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

float travelled(const FlightState& flight) { return flight.V_MOVE ? flight.floatY : flight.floatX; }
float baseSpeed(const FlightState& flight) { return flight.V_MOVE ? flight.SPEED_Y : flight.SPEED_X; }
int screenAlongTravel(const FlightState& flight) {
    const MainGameScript& mainGame = *flight.SCRIPT_MAIN_GAME;
    return flight.V_MOVE ? mainGame.SCREEN_H : mainGame.SCREEN_W;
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
bool isInFiringWindow(const FlightState& flight, float muzzleAhead) {
    const MainGameScript& mainGame = *flight.SCRIPT_MAIN_GAME;
    if (flight.V_MOVE) {
        return flight.floatY - muzzleAhead <= motion::halfOf(mainGame.SCREEN_H) && flight.floatY > mainGame.PLAYER_Y;
    }
    return flight.floatX <= motion::halfOf(mainGame.SCREEN_W) && flight.floatX - muzzleAhead > mainGame.PLAYER_X;
}

/// The bullet speeds of an aimed shot. Bullets subtract their speeds each
/// frame, so aiming from the craft to the muzzle sends the bullet from the
/// muzzle towards the craft. A muzzle exactly on the craft gives angle 0.
/// Float atan2, sin and cos differ in their last bit between C libraries;
/// worked in double and rounded once to float, the speeds are the same on
/// every IEEE-754 platform, so a seeded run prints the same summary there.
glm::vec2 aimedBulletSpeed(glm::vec2 muzzle, glm::vec2 player, float speed) {
    const double theta = std::atan2(static_cast<double>(muzzle.y - player.y), static_cast<double>(muzzle.x - player.x));
    return {static_cast<float>(speed * std::cos(theta)), static_cast<float>(speed * std::sin(theta))};
}

// From ahead of where the enemy was last placed (weave included), towards
// where the craft is now, at the base speed without the dash. The bullet
// joins the enemy's parent, the spawner.
void fireAimedBullet(engine::Component& self, const FlightState& flight, const engine::Template& bulletTemplate,
                     float muzzleAhead) {
    if (!bulletTemplate) {
        return;
    }
    engine::World& world = self.world();
    engine::GameObject& bullet = world.instantiate(bulletTemplate);
    Bullet3DScript* bulletScript = bullet.getComponent<Bullet3DScript>();
    if (bulletScript == nullptr) {
        // An inert copy would sit at the origin for the rest of the scene.
        world.destroy(bullet);
        return;
    }
    const glm::vec3 position = self.gameObject().transform().localPosition;
    glm::vec2 muzzle(position.x, position.y);
    (flight.V_MOVE ? muzzle.y : muzzle.x) -= muzzleAhead;

    const MainGameScript& mainGame = *flight.SCRIPT_MAIN_GAME;
    const glm::vec2 speeds =
        aimedBulletSpeed(muzzle, {mainGame.PLAYER_X, mainGame.PLAYER_Y}, kBulletSpeedFactor * baseSpeed(flight));
    bulletScript->spawnBullet(muzzle.x, muzzle.y, flight.floatZ, kBulletSize, kBulletSize, speeds.x, speeds.y,
                              mainGame.SCREEN_W, mainGame.SCREEN_H, flight.SCRIPT_MAIN_GAME);
    bullet.setParent(self.gameObject().parent(), true);
    bullet.transform().localScale = glm::vec3(1.0f);
}

}  // namespace

void spawn(engine::Component& self, FlightState& flight, const SpawnValues& values,
           engine::Ref<MainGameScript> scriptMainGame) {
    flight.SCRIPT_MAIN_GAME = std::move(scriptMainGame);
    flight.floatX = values.floatX1;
    flight.floatY = values.floatY1;
    flight.floatZ = values.floatPosZ;
    flight.floatTargetX = values.floatX2;
    flight.floatTargetY = values.floatY2;
    flight.SPEED_X = values.floatSpeedX;
    flight.SPEED_Y = values.floatSpeedY;
    flight.floatHP = values.floatEnemyHP;
    flight.boolIsActive = true;
    flight.boolIsDead = false;
    placeAt(self, pathPoint(flight));
    // A start straight above the target counts as travel along Y, even when
    // it is the target itself.
    flight.V_MOVE = flight.floatX == flight.floatTargetX;
}

void startShotCounter(GunState& gun) { gun.floatTimeOfBullet = kFirstShotCounter; }

void startWeave(WeaveState& weave) {
    weave.boolIsRepeatOpposite = false;
    weave.floatRepeat = 0.0f;
    weave.floatRepeatSpeed = kWeaveStep;
    weave.floatRepeatTarget = kWeaveAmplitude;
}

glm::vec3 pathPoint(const FlightState& flight) { return {flight.floatX, flight.floatY, flight.floatZ}; }

glm::vec3 weavePoint(const FlightState& flight, const WeaveState& weave) {
    glm::vec3 point = pathPoint(flight);
    (flight.V_MOVE ? point.x : point.y) += weave.floatRepeat;
    return point;
}

void placeAt(engine::Component& self, const glm::vec3& point) { self.gameObject().transform().localPosition = point; }

FrameStep frameStepFor(const FlightState& flight) {
    if (isFrozen(flight.SCRIPT_MAIN_GAME)) {
        return FrameStep::Nothing;
    }
    if (flight.boolIsDead) {
        return FrameStep::Dying;
    }
    return flight.boolIsActive ? FrameStep::Flying : FrameStep::Nothing;
}

void travel(FlightState& flight) {
    flight.floatX = motion::stepTowards(flight.floatX, flight.floatTargetX, flight.SPEED_X);
    flight.floatY = motion::stepTowards(flight.floatY, flight.floatTargetY, flight.SPEED_Y);
}

void travel(FlightState& flight, float floatDashSpeed) {
    flight.floatX = motion::stepTowards(flight.floatX, flight.floatTargetX, flight.SPEED_X + floatDashSpeed);
    flight.floatY = motion::stepTowards(flight.floatY, flight.floatTargetY, flight.SPEED_Y + floatDashSpeed);
}

float quarterScreen(const FlightState& flight) { return quarterOf(screenAlongTravel(flight)); }

void dash(const FlightState& flight, float dashLine, float dashFactor, float& floatDashSpeed) {
    if (travelled(flight) <= dashLine) {
        floatDashSpeed = dashFactor * baseSpeed(flight);
    }
}

void shootWhenDue(engine::Component& self, const FlightState& flight, GunState& gun, float muzzleAhead) {
    if (!isInFiringWindow(flight, muzzleAhead)) {
        return;
    }
    gun.floatTimeOfBullet += 1.0f;
    if (gun.floatTimeOfBullet >= kFramesPerShot) {
        // The counter restarts even when the shot comes to nothing.
        gun.floatTimeOfBullet = 0.0f;
        fireAimedBullet(self, flight, gun.PREFAB_BULLET_ENEMY_3D, muzzleAhead);
    }
}

void advanceWeave(WeaveState& weave) {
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

void destroyAtTarget(engine::Component& self, const FlightState& flight) {
    if (flight.floatX == flight.floatTargetX && flight.floatY == flight.floatTargetY) {
        self.world().destroy(self.gameObject());
    }
}

void deathStep(engine::Component& self, FlightState& flight, const glm::vec3& point) {
    engine::GameObject& object = self.gameObject();
    flight.floatResize -= kResizeStep;
    if (flight.floatResize <= kResizeEnd) {
        flight.floatResize = kResizeEnd;
        // Removal waits for the end of the frame, so the last look is still set.
        self.world().destroy(object);
    }
    placeAt(self, point);
    object.transform().localScale = glm::vec3(flight.floatScale * flight.floatResize);
    static const glm::quat kDeathSpin = engine::eulerToQuat(glm::vec3(kDeathSpinDegrees));
    object.transform().turnBy(kDeathSpin);
}

void die(engine::Component& self, FlightState& flight) {
    flight.boolIsDead = true;
    flight.floatScale = self.gameObject().transform().localScale.x;
    flight.floatResize = 1.0f;
    switchColliderOff(self.gameObject());
}

void hitBy(engine::Component& self, FlightState& flight, engine::GameObject& other, int killScore) {
    if (isFrozen(flight.SCRIPT_MAIN_GAME) || !flight.boolIsActive || flight.boolIsDead ||
        other.tag() != "Bullet_Player") {
        return;
    }
    switchColliderOff(other);
    other.world().destroy(other);
    flight.floatHP -= 1.0f;
    if (flight.floatHP <= 0.0f) {
        flight.floatHP = 0.0f;
        die(self, flight);
        flight.SCRIPT_MAIN_GAME->addScore(killScore);
    }
    playHitSound(*flight.SCRIPT_MAIN_GAME);
}

}  // namespace game::enemy
