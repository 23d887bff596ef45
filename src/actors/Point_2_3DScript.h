#pragma once

#include "actors/PointScript.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class ObstacleLoop_2_3DScript;

/// The collectible point in the open lane of a three-lane wave.
class Point_2_3DScript final : public engine::NamedComponent<"Point_2_3DScript", wall::PointScript> {
public:
    /// Sets the travel, swing and ownership and places the point; until this
    /// runs the point is inert.
    void spawnPoint(const wall::SpawnValues& values, engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D);

private:
    const spawn::SpawnerScript* spawner() const override;
    void describeOwn(engine::Fields& fields) override;

    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
};

}  // namespace game
