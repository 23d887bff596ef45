/*
 * Compares the combined hold before and after each change and reports just its edges, so Space
 * pressed during a mouse hold sends nothing.
 */
#include "platform/common/PrimaryPress.h"

namespace platform {

void PrimaryPress::update(bool mouse, bool space, engine::Input& input, glm::vec2 at) {
    const bool wasHeld = mouse_ || space_;
    mouse_ = mouse;
    space_ = space;
    const bool held = mouse_ || space_;
    if (held && !wasHeld) {
        input.mouseDown(0, at);
    } else if (!held && wasHeld) {
        input.mouseUp(0, at);
    }
}

}  // namespace platform
