#pragma once

// Where an enemy will be and when it will shoot over the next frames: a copy
// of its moving state stepped by the enemies' own frame step
// (game::enemy::flyOneFrame). All in the local space of the enemy's parent,
// like its floatX and floatY.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/GameObject.h"

namespace autopilot {

struct EnemyShot {
    int frame = 0;          // the frame in which the bullet appears at the muzzle
    glm::vec2 muzzle{0.0f};
    float speed = 0.0f;     // units per frame, towards where the craft is then
};

struct EnemyForecast {
    /// The placement after each of the coming frames (index 0: next frame).
    /// Shorter than asked when the enemy reaches its target and is removed.
    std::vector<glm::vec2> placements;
    std::vector<EnemyShot> shots;
    float hitPoints = 1.0f;
};

struct ForecastContext {
    glm::vec2 craft{0.0f};  // the craft's floatX and floatY, as the enemies see them
    int screenWidth = 0;
    int screenHeight = 0;
    int frames = 0;
};

/// The forecast of an enemy of any kind, or nullopt when the object carries
/// no enemy component.
std::optional<EnemyForecast> forecastEnemy(const engine::GameObject& enemy, const ForecastContext& context);

}  // namespace autopilot
