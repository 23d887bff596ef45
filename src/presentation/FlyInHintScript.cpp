/*
 * Counts unpaused frames and sets the label's alpha from the number left, scaling the alpha saved
 * in Start so that the fade does not compound from frame to frame.
 */
#include "presentation/FlyInHintScript.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

void FlyInHintScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_MAIN_GAME, SHOW_FRAMES, FADE_FRAMES, intShownFrames);
}

void FlyInHintScript::Start() {
    intShownFrames = 0;
    if (gameObject().text) {
        floatBaseAlpha = gameObject().text->color.a;
    }
}

void FlyInHintScript::Update() {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (controller != nullptr && controller->PAUSE && !controller->STOP) {
        return;
    }
    ++intShownFrames;
    if ((controller != nullptr && controller->STOP) || intShownFrames >= SHOW_FRAMES) {
        gameObject().setActive(false);
        return;
    }
    const int framesLeft = SHOW_FRAMES - intShownFrames;
    if (gameObject().text && FADE_FRAMES > 0) {
        // With the defaults 160 and 40, shown frame 120 leaves 40 and gives 1, and frame 140
        // leaves 20 and gives 0.5.
        const float fade = std::min(1.0f, static_cast<float>(framesLeft) / static_cast<float>(FADE_FRAMES));
        gameObject().text->color.a = floatBaseAlpha * fade;
    }
}

}  // namespace game
