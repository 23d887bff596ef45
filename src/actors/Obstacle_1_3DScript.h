#pragma once

#include "actors/ObstacleScript.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class ObstacleLoop_1_3DScript;

/// One block of a single-lane wall. Once it has drawn level with the player it
/// stops swinging, holding its offset.
class Obstacle_1_3DScript final : public engine::NamedComponent<"Obstacle_1_3DScript", wall::ObstacleScript> {
public:
    /// Sets the travel, swing and ownership and places the block; until this
    /// runs the block is inert. The release thresholds are left to setSpawnXYZ.
    void spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                       engine::Ref<ObstacleLoop_1_3DScript> scriptObstacleLoop_1_3D);

private:
    spawn::SpawnerScript* spawner() const override;
    wall::PastPlayer pastPlayer() const override { return wall::PastPlayer::StopsSwinging; }
    void describeOwn(engine::Fields& fields) override;

    engine::Ref<ObstacleLoop_1_3DScript> SCRIPT_OBSTACLE_LOOP_1_3D;
};

}  // namespace game
