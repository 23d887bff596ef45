#pragma once

#include "engine/Handle.h"
#include "engine/NamedComponent.h"
#include "player/CraftScript.h"

namespace game {

class ObstacleLoop_1_3DScript;
class ObstacleLoop_2_3DScript;

/// The craft in single-lane mode: waits for a clear field, flies in, then
/// rises while a press is held (or the microphone is loud) and sinks
/// otherwise, fires on a frame rhythm, shows its hit points and score line,
/// reports its position to the controller, and decides what every contact
/// means. With SIDE_MOVE the layout is turned a quarter: rise is to the left,
/// fire is upwards and there is no bottom line. It may switch either wave
/// spawner, and it logs each contact.
class Player_1_3DScript final : public engine::NamedComponent<"Player_1_3DScript", craft::CraftScript> {
private:
    void setSpawnersActive(bool active) override;
    void describeOwn(engine::Fields& fields) override;
    void noteContact(const engine::GameObject& other) override;

    engine::Ref<ObstacleLoop_1_3DScript> SCRIPT_OBSTACLE_LOOP_1_3D;
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
};

}  // namespace game
