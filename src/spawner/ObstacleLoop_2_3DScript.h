#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"
#include "spawner/SpawnerScript.h"

namespace game {

class Obstacle_2_3DScript;
class Player_2_3DScript;
class Point_2_3DScript;

/// The three-lane wave spawner. It keeps the single-lane schedule (a wall
/// phase, then an enemy phase, and again) but a wave is three staggered
/// walls, one per lane, with one point in a randomly chosen lane; with
/// OBSTACLE_NO_GAP the two other lanes are closed. An enemy group is the same
/// formation once in each lane. The next wave comes when the middle lane's
/// base block reaches the far edge.
class ObstacleLoop_2_3DScript final : public engine::NamedComponent<"ObstacleLoop_2_3DScript", spawn::SpawnerScript> {
private:
    /// One lane of a wave: its depth, its stagger and whether the point is in it.
    struct Lane {
        int index;
        float z;
        int stagger;
        bool hasPoint;
    };

    /// Makes one wave.
    void makeWall() override;
    void makeLane(const Lane& lane, Obstacle_2_3DScript& blockA, Obstacle_2_3DScript& blockB, Point_2_3DScript& point);

    glm::vec2 playerPosition() const override;
    /// Where a pattern 2 file goes: the player's line when the player rests
    /// in the file's lane, else a random line across the field.
    float fileLine(float z) override;
    /// One formation per lane: middle, +250, -250.
    std::span<const float> formationDepths() const override;
    void describeOwn(engine::Fields& fields) override;

    engine::Ref<Player_2_3DScript> SCRIPT_PLAYER_2_3D;
    bool OBSTACLE_NO_GAP = false;
};

}  // namespace game
