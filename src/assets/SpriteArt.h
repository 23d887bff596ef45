#pragma once

// Internal: the drawing routines behind the named sprites.

#include <vector>

#include "assets/Assets.h"
#include "assets/Canvas.h"

namespace assets::detail {

/// One pictogram layer on a button, drawn with a dark rim over the layers
/// before it.
struct IconLayer {
    Shape shape;
    Colour colour = hexColour(0xfdfdff);
};

enum class ButtonForm { RoundedSquare, Round };

/// A 128 x 128 button in `body` colour carrying the icon layers.
ImageData drawButton(Colour body, const std::vector<IconLayer>& icon, ButtonForm form = ButtonForm::RoundedSquare);
/// A round level preset button showing its number, so it does not pass for
/// a stage face.
ImageData drawLevelButton(int level);
/// A stage face showing its number, coloured from green (1) to red (10).
ImageData drawStageFace(int stage);
ImageData drawLockedStage();

/// The GAPWING logo, 512 x 128.
ImageData drawTitle();

ImageData drawPanel();
ImageData drawSliderTrack();
ImageData drawSliderFill();
ImageData drawWhite();

}  // namespace assets::detail
