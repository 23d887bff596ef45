#pragma once

#include <string_view>

#include "actors/WallTravel.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class ObstacleLoop_2_3DScript;

/// The collectible point in the open lane of a three-lane wave. It travels
/// with its wall, tumbles, swings until it has drawn level with the player,
/// and destroys itself on arrival. Collecting it is the player's business.
class Point_2_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Point_2_3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    /// Sets the travel, swing and ownership and places the point; until this
    /// runs the point is inert.
    void spawnPoint(const wall::SpawnValues& values, engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D);

    void Start() override;
    void Update() override;

private:
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
    wall::TravelState travel;
};

}  // namespace game
