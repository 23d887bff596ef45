#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "player/CraftState.h"

namespace engine {
class GameObject;
}

namespace game {

class ObstacleLoop_2_3DScript;

/// The craft in three-lane mode. It flies, rises, sinks, fires and meets
/// contacts as the single-lane craft does, and in addition changes between
/// three lanes in depth, 250 units apart, when the swipe detector says so.
/// A lane change takes ten frames of 25 units, during which the craft neither
/// rises, sinks nor fires. SIDE_MOVE picks the swipe axis that changes lanes:
/// horizontal swipes without it, vertical swipes with it.
class Player_2_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Player_2_3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    float getX() const { return state.floatX; }
    float getY() const { return state.floatY; }
    /// The current depth: a lane's, or one between two lanes during a change.
    float getZ() const { return state.floatZ; }
    float getHP() const { return state.floatHP; }
    /// Where the craft's centre may go, from its size, screen and margins
    /// (what Start() clamps it to).
    craft::MoveBounds moveBounds() const { return craft::moveBounds(state); }
    /// Prepares a lane change for lane code 0 (left), 1 (right), 2 (up) or
    /// 3 (down); a change under way, a code of the other axis or a step out
    /// of the outermost lane drops the command.
    void changeLane(int intValue);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::GameObject& other) override;

private:
    void stepLane();
    void setSpawnerActive(bool active);

    craft::CraftState state;
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
    float floatCurrentLane = 0.0f;
    float floatTargetLane = 0.0f;
    bool boolIsChangeLane = false;
    int intChangeLane = 0;
};

}  // namespace game
