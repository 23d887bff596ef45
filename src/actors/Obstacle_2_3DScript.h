#pragma once

#include "actors/ObstacleScript.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class ObstacleLoop_2_3DScript;

/// One block of a three-lane wall. It keeps swinging once past the player,
/// since the craft may still be beside it in another lane.
class Obstacle_2_3DScript final : public engine::NamedComponent<"Obstacle_2_3DScript", wall::ObstacleScript> {
public:
    /// Sets the travel, swing and ownership and places the block; until this
    /// runs the block is inert. The release thresholds are left to setSpawnXYZ.
    void spawnObstacle(const wall::SpawnValues& values, bool boolBaseObstacleValue,
                       engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D);

private:
    spawn::SpawnerScript* spawner() const override;
    wall::PastPlayer pastPlayer() const override { return wall::PastPlayer::KeepsSwinging; }
    void describeOwn(engine::Fields& fields) override;

    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
};

}  // namespace game
