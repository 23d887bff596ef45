#include "actors/EnemyCommon.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "actors/ActorMotion.h"
#include "actors/EnemyFlight.h"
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
/// Shrink per frame while dying, and the size at which the enemy is removed.
constexpr float kResizeStep = 0.05f;
constexpr float kResizeEnd = 0.01f;
/// Turn per frame while dying, Euler degrees in the object's own space.
constexpr float kDeathSpinDegrees = 30.0f;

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

// The muzzle is ahead of where the enemy was last placed (weave included);
// the shot flies towards where the craft is now, at the base speed without
// the dash.
void fireAimedBullet(engine::Component& self, const FlightState& flight, const engine::Template& bulletTemplate,
                     glm::vec2 muzzle, glm::vec2 player) {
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
    const MainGameScript& mainGame = *flight.SCRIPT_MAIN_GAME;
    const glm::vec2 speeds = aimedBulletSpeed(muzzle, player, shotSpeed(flight));
    bulletScript->spawnBullet(muzzle.x, muzzle.y, flight.floatZ, kBulletSize, kBulletSize, speeds.x, speeds.y,
                              mainGame.SCREEN_W, mainGame.SCREEN_H, flight.SCRIPT_MAIN_GAME);
    bullet.setParent(self.gameObject().parent(), true);
    bullet.transform().localScale = glm::vec3(1.0f);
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
