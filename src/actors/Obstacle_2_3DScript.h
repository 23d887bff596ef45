#pragma once

#include <string_view>

#include "actors/WallTravel.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class ObstacleLoop_2_3DScript;

/// One block of a three-lane wall. It travels from its start to its target,
/// spins, optionally swings across its travel, turns see-through once it has
/// drawn level with the player (and swings on), and destroys itself on
/// arrival. The wave's base block releases the next wave once, at its threshold.
class Obstacle_2_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Obstacle_2_3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    /// Sets the travel, swing and ownership and places the block; until this
    /// runs the block is inert. The release thresholds are left to setSpawnXYZ.
    void spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                       engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D);
    /// The thresholds at which the base block releases the next wave.
    void setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ);

    void Start() override;
    void Update() override;

private:
    wall::TravelState travel;
    wall::BlockState block;
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
};

}  // namespace game
