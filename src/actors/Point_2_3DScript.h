#pragma once

#include <string_view>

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
    void spawnPoint(float floatX1, float floatX2, float floatY1, float floatY2, float floatPosZ, float floatSpeedX,
                    float floatSpeedY, float floatRepeatValue, float floatRepeatSpeedValue,
                    bool boolMoveHorizontalValue, engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D);

    void Start() override;
    void Update() override;

private:
    float SPEED_X = 5.0f;
    float SPEED_Y = 5.0f;
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
    bool boolIsActive = false;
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
