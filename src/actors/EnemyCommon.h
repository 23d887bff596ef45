#pragma once

// Small pieces that the four enemy kinds share (travel itself uses the
// actors' motion::stepTowards). Each kind keeps its own fields and its own
// frame step; these helpers only take what they need.

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class MainGameScript;

namespace enemy {

/// Muzzle offset of kinds 3 and 4, ahead of the enemy along its travel.
inline constexpr float kMuzzleAhead = 64.0f;
/// Width and height of every enemy bullet, for its screen-edge test.
inline constexpr float kBulletSize = 32.0f;
/// Bullets fly at this multiple of the enemy's base travel speed.
inline constexpr float kBulletSpeedFactor = 1.25f;
/// The shot counter fires when it reaches this.
inline constexpr float kFramesPerShot = 100.0f;
/// spawnEnemy starts the counter here, so the first shot comes 20 frames in.
inline constexpr float kFirstShotCounter = 80.0f;
/// Shrink per frame while dying, and the size at which the enemy is removed.
inline constexpr float kResizeStep = 0.05f;
inline constexpr float kResizeEnd = 0.01f;
/// Turn per frame while dying, Euler degrees in the object's own space.
inline constexpr float kDeathSpinDegrees = 30.0f;

/// Half and quarter of a screen size, divided in whole numbers before the
/// compare: a height of 1001 gives 500 and 250.
inline float halfOf(int screenSize) { return static_cast<float>(screenSize / 2); }
inline float quarterOf(int screenSize) { return static_cast<float>(screenSize / 4); }

/// The bullet speeds of an aimed shot. Bullets subtract their speeds each
/// frame, so aiming from the craft to the muzzle sends the bullet from the
/// muzzle towards the craft. A muzzle exactly on the craft gives angle 0.
inline glm::vec2 aimedBulletSpeed(glm::vec2 muzzle, glm::vec2 player, float speed) {
    const float theta = std::atan2(muzzle.y - player.y, muzzle.x - player.x);
    return {speed * std::cos(theta), speed * std::sin(theta)};
}

/// One weave step: out to `target` and back to 0 by `step`, no rest at the
/// ends. A target of 0 means no weave.
inline void advanceWeave(float& floatRepeat, bool& boolIsRepeatOpposite, float floatRepeatSpeed,
                         float floatRepeatTarget) {
    if (floatRepeatTarget == 0.0f) {
        return;
    }
    if (!boolIsRepeatOpposite) {
        floatRepeat += floatRepeatSpeed;
        if (floatRepeat >= floatRepeatTarget) {
            floatRepeat = floatRepeatTarget;
            boolIsRepeatOpposite = true;
        }
    } else {
        floatRepeat -= floatRepeatSpeed;
        if (floatRepeat <= 0.0f) {
            floatRepeat = 0.0f;
            boolIsRepeatOpposite = false;
        }
    }
}

/// One frame of the death shrink; true once the enemy has shrunk away and
/// should be removed (the factor then stays at its floor).
inline bool shrinkWhileDying(float& floatResize) {
    floatResize -= kResizeStep;
    if (floatResize <= kResizeEnd) {
        floatResize = kResizeEnd;
        return true;
    }
    return false;
}

/// True when the enemy must do nothing: no controller, or play stopped or paused.
bool isFrozen(const engine::Ref<MainGameScript>& scriptMainGame);

/// Spends a player bullet that hit an enemy: collider off, object removed.
void consumeBullet(engine::GameObject& bullet);

/// Switches the object's box collider off, when it has one.
void switchColliderOff(engine::GameObject& object);

/// The hit sound through the controller's sound player, when there is one.
void playHitSound(MainGameScript& scriptMainGame);

/// Fires one aimed shot: copies the bullet template, sends it from `muzzle`
/// towards where the craft is now at `speed`, and hands it to the shooter's
/// parent. A copy that carries no bullet component is removed again.
void fireAimedBullet(engine::Component& shooter, const engine::Template& bulletTemplate, glm::vec2 muzzle,
                     float floatZ, float speed, const engine::Ref<MainGameScript>& scriptMainGame);

}  // namespace enemy
}  // namespace game
