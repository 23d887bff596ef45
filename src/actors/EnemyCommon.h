#pragma once

// The frame steps that the four enemy kinds share. Each kind stays its own
// component with its own fields; it lends the fields every kind has to these
// steps as a CommonFields of references, and keeps its own numbers (dash
// line, dash factor, muzzle offset, score) in its class.

#include <glm/vec3.hpp>

#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class MainGameScript;

namespace enemy {

/// The fields that every kind has, lent by reference for one call. The kind
/// builds it on demand; nothing here outlives the call.
struct CommonFields {
    engine::Component& self;
    float& SPEED_X;
    float& SPEED_Y;
    bool& V_MOVE;
    engine::Ref<MainGameScript>& SCRIPT_MAIN_GAME;
    bool& boolIsActive;
    bool& boolIsDead;
    float& floatX;
    float& floatY;
    float& floatZ;
    float& floatTargetX;
    float& floatTargetY;
    float& floatHP;
    float& floatScale;
    float& floatResize;
};

/// The weave fields of kinds 3 and 4, lent the same way.
struct WeaveFields {
    bool& boolIsRepeatOpposite;
    float& floatRepeat;
    float& floatRepeatSpeed;
    float& floatRepeatTarget;
};

/// spawnEnemy's values, in its own order.
struct SpawnValues {
    float floatX1;
    float floatX2;
    float floatY1;
    float floatY2;
    float floatPosZ;
    float floatSpeedX;
    float floatSpeedY;
    float floatEnemyHP;
};

/// spawnEnemy starts the shot counter here, so the first shot comes 20 frames
/// into the firing window.
inline constexpr float kFirstShotCounter = 80.0f;

// --- Spawning and placement -------------------------------------------------

/// The part of spawnEnemy every kind shares: stores the values, makes the
/// enemy active and alive, puts the object on its start point and works out
/// the travel axis. The kind then resets its own counters.
void spawn(const CommonFields& enemy, const SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame);

/// Starts the weave from the path, growing, with the step and amplitude that
/// spawnEnemy gives kinds 3 and 4.
void startWeave(const WeaveFields& weave);

/// The point on the path, without any weave.
glm::vec3 pathPoint(const CommonFields& enemy);

/// The path point moved across the travel by the weave offset: onto X when
/// flying along Y, onto Y when flying along X.
glm::vec3 weavePoint(const CommonFields& enemy, float floatRepeat);

/// Moves the object to `point`, in its parent's coordinates.
void placeAt(const CommonFields& enemy, const glm::vec3& point);

// --- The frame step ---------------------------------------------------------

/// What this frame's step is: nothing while there is no controller or play is
/// stopped or paused, the death step while dying, the flight once spawned.
enum class FrameStep { Nothing, Dying, Flying };
FrameStep frameStepFor(const CommonFields& enemy);

/// One frame of travel at the base speeds alone (the kind that never dashes).
void travel(const CommonFields& enemy);

/// One frame of travel with the dash added on both axes.
void travel(const CommonFields& enemy, float floatDashSpeed);

/// A quarter of the screen along the travel axis, the dash line of kinds 1 and 2.
float quarterScreen(const CommonFields& enemy);

/// At or below `dashLine` the dash becomes `dashFactor` times the base speed
/// of the travel axis. It is set again every frame after the line, so it never
/// drops back, and it counts from the next frame's travel.
void dash(const CommonFields& enemy, float dashLine, float dashFactor, float& floatDashSpeed);

/// Counts a frame towards the next shot while the enemy is on screen and
/// ahead of the craft, and fires every 100th such frame. `muzzleAhead` is how
/// far ahead of the enemy along its travel the bullet starts; the firing
/// window takes it into its screen test along Y and its craft test along X.
void shootWhenDue(const CommonFields& enemy, const engine::Template& bulletTemplate, float muzzleAhead,
                  float& floatTimeOfBullet);

/// One weave step: out to the amplitude and back to 0, no rest at the ends.
/// An amplitude of 0 means no weave. The new offset shows from the next
/// frame's placement.
void advanceWeave(const WeaveFields& weave);

/// Removes the enemy at once when it has reached its target point.
void destroyAtTarget(const CommonFields& enemy);

/// One frame of dying at `point`: shrinks, spins, and removes the enemy once
/// it has shrunk away (in the 20th frame).
void deathStep(const CommonFields& enemy, const glm::vec3& point);

// --- Death and hits ---------------------------------------------------------

/// Starts dying from the current size: collider off, no score, no sound.
void die(const CommonFields& enemy);

/// A contact while flying: a player bullet is spent and costs one hit point;
/// the last one kills and scores `killScore`. Every counted hit plays the hit
/// sound. Anything else, or any contact while frozen or dying, does nothing.
void hitBy(const CommonFields& enemy, engine::GameObject& other, int killScore);

}  // namespace enemy
}  // namespace game
