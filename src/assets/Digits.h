#pragma once

// Internal: numbers drawn as seven-segment digits, for the stage and level
// buttons.

#include "assets/Shapes.h"

namespace assets::detail {

/// The decimal digits of `number` (0 or more) centred on `centre`; each digit
/// is `digitHeight` tall with strokes of half width `halfStroke`.
Shape sevenSegmentNumber(int number, glm::vec2 centre, float digitHeight, float halfStroke);

}  // namespace assets::detail
