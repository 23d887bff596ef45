#pragma once

#include <string_view>

#include "engine/AssetIds.h"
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
    void spawnObstacle(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ, float floatSpeedX,
                       float floatSpeedY, float floatRepeatValue, float floatRepeatSpeedValue,
                       bool boolMoveHorizontalValue, bool boolBaseObstacleValue,
                       engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D);
    /// The thresholds at which the base block releases the next wave.
    void setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ);

    void Start() override;
    void Update() override;

private:
    void travelX();
    void travelY();
    void releaseNextWave();
    void placeAndTurn();

    float SPEED_X = 5.0f;
    float SPEED_Y = 5.0f;
    float SPAWN_X = 0.0f;
    float SPAWN_Y = 0.0f;
    float SPAWN_Z = 0.0f;
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
    engine::Material MATERIAL_DEFAULT;
    engine::Material MATERIAL_ALPHA;
    bool boolIsActive = false;
    bool boolIsBaseObstacle = false;
    bool boolIsRepeatOpposite = false;
    bool boolIsMoveHorizontal = false;
    float floatX = 0.0f;
    float floatY = 0.0f;
    float floatZ = 0.0f;
    float floatTargetX = 0.0f;
    float floatTargetY = 0.0f;
    float floatRepeat = 0.0f;
    float floatRepeatDelay = 0.0f;
    float floatRepeatSpeed = 0.0f;
    float floatRepeatTarget = 0.0f;
};

}  // namespace game
