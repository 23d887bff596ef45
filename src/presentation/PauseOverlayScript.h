#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace engine {
class GameObject;
}

namespace game {

class MainGameScript;

/// Shows OVERLAY (a dimming backdrop and the word "PAUSED") while the
/// controller is paused and play is not over. With PAUSE_ON_FOCUS_LOSS, the
/// game going to the background presses pause for the player, as phone games
/// do, so that coming back waits for a tap instead of resuming mid-wall.
class PauseOverlayScript final : public engine::NamedComponent<"PauseOverlayScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void showOverlay();

    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    engine::Ref<engine::GameObject> OVERLAY;
    bool PAUSE_ON_FOCUS_LOSS = false;
};

}  // namespace game
