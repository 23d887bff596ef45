/*
 * Derives the overlay's visibility each frame from the controller's PAUSE and STOP, switching the
 * object only when its state differs; a missing controller counts as not paused.
 */
#include "presentation/PauseOverlayScript.h"

#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

void PauseOverlayScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_MAIN_GAME, OVERLAY, PAUSE_ON_FOCUS_LOSS);
}

void PauseOverlayScript::Start() { showOverlay(); }

void PauseOverlayScript::Update() { showOverlay(); }

void PauseOverlayScript::showOverlay() {
    engine::GameObject* overlay = OVERLAY.get();
    if (overlay == nullptr) {
        return;
    }
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    const bool paused = controller != nullptr && controller->PAUSE && !controller->STOP;
    if (overlay->activeSelf() != paused) {
        overlay->setActive(paused);
    }
}

void PauseOverlayScript::OnApplicationFocus(bool hasFocus) {
    MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    // Only a loss of focus during running play gets past this test, so a game already paused does
    // not have its pause button pressed again.
    if (hasFocus || !PAUSE_ON_FOCUS_LOSS || controller == nullptr || controller->PAUSE || controller->STOP) {
        return;
    }
    controller->OnButtonPausePressed();
    showOverlay();
}

}  // namespace game
