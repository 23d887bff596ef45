#pragma once

#include <glm/vec2.hpp>

namespace desktop {

/// The window size to open for `requested` on a screen whose usable area
/// is `usable`: the size asked for whenever it fits; otherwise the largest
/// size of the same shape that fits nine tenths of the usable area, so a
/// window manager's frame still fits around it. No usable area known (0 or
/// less): the size asked for.
glm::ivec2 fitWindowSize(glm::ivec2 requested, glm::ivec2 usable);

}  // namespace desktop
