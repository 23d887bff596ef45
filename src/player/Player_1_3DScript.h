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

class ObstacleLoop_1_3DScript;
class ObstacleLoop_2_3DScript;

/// The craft in single-lane mode: waits for a clear field, flies in, then
/// rises while a press is held (or the microphone is loud) and sinks
/// otherwise, fires on a frame rhythm, shows its hit points and score line,
/// reports its position to the controller, and decides what every contact
/// means. With SIDE_MOVE the layout is turned a quarter: rise is to the left,
/// fire is upwards and there is no bottom line.
class Player_1_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Player_1_3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    float getX() const { return state.floatX; }
    float getY() const { return state.floatY; }
    float getZ() const { return state.floatZ; }
    float getHP() const { return state.floatHP; }
    /// Where the craft's centre may go, from its size, screen and margins
    /// (what Start() clamps it to).
    craft::MoveBounds moveBounds() const { return craft::moveBounds(state); }

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::GameObject& other) override;

private:
    void setSpawnersActive(bool active);

    craft::CraftState state;
    engine::Ref<ObstacleLoop_1_3DScript> SCRIPT_OBSTACLE_LOOP_1_3D;
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
};

}  // namespace game
