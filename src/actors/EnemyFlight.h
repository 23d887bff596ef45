#pragma once

// One frame of an enemy's flight, worked on its plain state alone, so that
// the bot can step copies with the very rule the enemies fly by. The kind's
// component then does what the step asks: fires, places, removes.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/EnemyCatalogue.h"
#include "actors/EnemyState.h"

namespace game::enemy {

/// What an enemy sees of the world during a frame.
struct Surroundings {
    int screenW = 0;
    int screenH = 0;
    glm::vec2 player{0.0f};  // the controller's PLAYER_X and PLAYER_Y
};

/// What a frame's step asks of the enemy's object.
struct FlightStep {
    bool fires = false;
    glm::vec2 muzzle{0.0f};      // where the shot leaves, if it fires
    glm::vec3 placement{0.0f};   // where the object sits after the frame
    bool reachedTarget = false;  // removed at the end of the frame
};

/// One frame of flight for `kind`: travel with the dash, the dash once past
/// its line, the shot counter in the firing window, the placement and the
/// weave (which shows from the next frame). `placed` is where the object
/// was placed last frame: a shot leaves from ahead of it.
FlightStep flyOneFrame(const EnemyKind& kind, EnemyMotion& motion, const Surroundings& around,
                       const glm::vec3& placed);

/// Where the object sits for this state: on its path, or off it by the weave.
glm::vec3 placementOf(const EnemyKind& kind, const EnemyMotion& motion);

/// The speed of the kind's shots: a multiple of its base travel speed.
float shotSpeed(const FlightState& flight);

}  // namespace game::enemy
