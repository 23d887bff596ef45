#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class MainGameScript;

/// Shows its own text label, the stage's control hint, from the moment the
/// stage loads until SHOW_FRAMES frames of play have passed, fading out over
/// the last FADE_FRAMES, then switches its object off. The words are the
/// scene's, so each stage says what holding does in its own layout. Paused
/// frames do not count; a game over or a clear hides it at once.
class FlyInHintScript final : public engine::NamedComponent<"FlyInHintScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;

private:
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    int SHOW_FRAMES = 160;
    int FADE_FRAMES = 40;
    int intShownFrames = 0;
    float floatBaseAlpha = 1.0f;  // the label's own alpha, kept for the fade
};

}  // namespace game
