#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"
#include "spawner/SpawnerScript.h"

namespace game {

class Player_1_3DScript;

/// The single-lane wave spawner. It alternates a wall phase (walls of two
/// blocks with a point in the gap, each wall released by the previous one's
/// base block) and an enemy phase (formations on a frame timer). Everything it
/// makes becomes a child of its own object and removes itself; the spawner
/// keeps no list of what it made.
class ObstacleLoop_1_3DScript final : public engine::NamedComponent<"ObstacleLoop_1_3DScript", spawn::SpawnerScript> {
private:
    /// Makes one wall: two blocks and the point in their gap.
    void makeWall() override;

    glm::vec2 playerPosition() const override;
    /// A file goes on the player's line.
    float fileLine(float z) override;
    std::span<const float> formationDepths() const override;
    void describeOwn(engine::Fields& fields) override;

    engine::Ref<Player_1_3DScript> SCRIPT_PLAYER_1_3D;
};

}  // namespace game
