/*
 * Shrinks a window request that is too big for the screen.
 */
#include "platform/sdl/WindowSizing.h"

#include <algorithm>

namespace desktop {

glm::ivec2 fitWindowSize(glm::ivec2 requested, glm::ivec2 usable) {
    if (usable.x <= 0 || usable.y <= 0 || (requested.x <= usable.x && requested.y <= usable.y)) {
        return requested;
    }
    // A 2000x1000 request on 1000x1000 scales by min(0.45, 0.9) to 900x450.
    const double scale = std::min(usable.x * 0.9 / requested.x, usable.y * 0.9 / requested.y);
    return {std::max(1, static_cast<int>(requested.x * scale)), std::max(1, static_cast<int>(requested.y * scale))};
}

}  // namespace desktop
