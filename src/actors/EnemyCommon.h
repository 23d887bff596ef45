#pragma once

// What every enemy kind does to its object and the world: spawning,
// placement, the death step, shots and hits. The flight itself is worked on
// plain state in EnemyFlight.h; each kind's numbers are its row in
// EnemyCatalogue.h.

#include <glm/vec2.hpp>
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

/// Fires an aimed shot from `muzzle` towards `player`, at the kind's shot
/// speed; the bullet joins the enemy's parent, the spawner.
void fireAimedBullet(engine::Component& self, const FlightState& flight, const engine::Template& bulletTemplate,
                     glm::vec2 muzzle, glm::vec2 player);

// --- Death and hits ---------------------------------------------------------

/// Starts dying from the current size: collider off, no score, no sound.
void die(engine::Component& self, FlightState& flight);

/// A contact while flying: a player bullet is spent and costs one hit point;
/// the last one kills and scores `killScore`. Every counted hit plays the hit
/// sound. Anything else, or any contact while frozen or dying, does nothing.
void hitBy(engine::Component& self, FlightState& flight, engine::GameObject& other, int killScore);

}  // namespace enemy
}  // namespace game
