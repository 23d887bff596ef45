#pragma once

// The frame steps that the four enemy kinds share. Each kind stays its own
// component; it hands these steps itself and the state structs it holds
// (EnemyState.h), and keeps its own numbers (dash line, dash factor, muzzle
// offset, score) in its class.

#include <glm/vec3.hpp>

#include "actors/EnemyState.h"
#include "engine/Handle.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class MainGameScript;

namespace enemy {

// --- Spawning and placement -------------------------------------------------

/// The part of spawnEnemy every kind shares: stores the values, makes the
/// enemy active and alive, puts `self`'s object on its start point and works
/// out the travel axis. The kind then resets its own counters.
void spawn(engine::Component& self, FlightState& flight, const SpawnValues& values,
           engine::Ref<MainGameScript> scriptMainGame);

/// Starts the shot counter so that the first shot comes 20 frames into the
/// firing window.
void startShotCounter(GunState& gun);

/// Starts the weave from the path, growing, with the step and amplitude that
/// spawnEnemy gives kinds 3 and 4.
void startWeave(WeaveState& weave);

/// The point on the path, without any weave.
glm::vec3 pathPoint(const FlightState& flight);

/// The path point moved across the travel by the weave offset: onto X when
/// flying along Y, onto Y when flying along X.
glm::vec3 weavePoint(const FlightState& flight, const WeaveState& weave);

/// Moves `self`'s object to `point`, in its parent's coordinates.
void placeAt(engine::Component& self, const glm::vec3& point);

// --- The frame step ---------------------------------------------------------

/// What this frame's step is: nothing while there is no controller or play is
/// stopped or paused, the death step while dying, the flight once spawned.
enum class FrameStep { Nothing, Dying, Flying };
FrameStep frameStepFor(const FlightState& flight);

/// One frame of dying at `point`: shrinks, spins, and removes the enemy once
/// it has shrunk away (in the 20th frame).
void deathStep(engine::Component& self, FlightState& flight, const glm::vec3& point);

/// A kind's whole frame: the death step at `placement` while dying, the
/// kind's own `fly` once spawned, nothing while frozen.
template <class Fly>
void frameStep(engine::Component& self, FlightState& flight, const glm::vec3& placement, Fly&& fly) {
    switch (frameStepFor(flight)) {
        case FrameStep::Dying:
            deathStep(self, flight, placement);
            break;
        case FrameStep::Flying:
            fly();
            break;
        case FrameStep::Nothing:
            break;
    }
}

/// One frame of travel at the base speeds alone (the kind that never dashes).
void travel(FlightState& flight);

/// One frame of travel with the dash added on both axes.
void travel(FlightState& flight, float floatDashSpeed);

/// A quarter of the screen along the travel axis, the dash line of kinds 1 and 2.
float quarterScreen(const FlightState& flight);

/// At or below `dashLine` the dash becomes `dashFactor` times the base speed
/// of the travel axis. It is set again every frame after the line, so it never
/// drops back, and it counts from the next frame's travel.
void dash(const FlightState& flight, float dashLine, float dashFactor, float& floatDashSpeed);

/// Counts a frame towards the next shot while the enemy is on screen and
/// ahead of the craft, and fires every 100th such frame. `muzzleAhead` is how
/// far ahead of the enemy along its travel the bullet starts; the firing
/// window takes it into its screen test along Y and its craft test along X.
void shootWhenDue(engine::Component& self, const FlightState& flight, GunState& gun, float muzzleAhead);

/// One weave step: out to the amplitude and back to 0, no rest at the ends.
/// An amplitude of 0 means no weave. The new offset shows from the next
/// frame's placement.
void advanceWeave(WeaveState& weave);

/// Removes the enemy at once when it has reached its target point.
void destroyAtTarget(engine::Component& self, const FlightState& flight);

// --- Death and hits ---------------------------------------------------------

/// Starts dying from the current size: collider off, no score, no sound.
void die(engine::Component& self, FlightState& flight);

/// A contact while flying: a player bullet is spent and costs one hit point;
/// the last one kills and scores `killScore`. Every counted hit plays the hit
/// sound. Anything else, or any contact while frozen or dying, does nothing.
void hitBy(engine::Component& self, FlightState& flight, engine::GameObject& other, int killScore);

}  // namespace enemy
}  // namespace game
