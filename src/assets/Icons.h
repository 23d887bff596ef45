#pragma once

// Internal: the pictograms on the buttons, laid out for a 128 x 128 button
// centred on (64, 64).

#include "assets/Shapes.h"

namespace assets::detail::icons {

Shape play();
Shape pause();
Shape speaker();
Shape soundWaves();
Shape microphone();
/// The stroke that crosses out a switched-off pictogram.
Shape slash();
Shape cross();
Shape circularArrow();
Shape camera();
Shape sliders();
Shape checkMark();
Shape plus();
Shape minus();
Shape padlock();

}  // namespace assets::detail::icons
