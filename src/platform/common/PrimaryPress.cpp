/*
 * Merges presses from several sources into one mouse button by keeping a list of who holds it and
 * reporting just its changes between empty and not empty.
 */
#include "platform/common/PrimaryPress.h"

#include <algorithm>

namespace platform {

void PrimaryPress::hold(PressSource source, bool held, engine::Input& input, glm::vec2 at) {
    // Taken before the list changes: comparing it with the state afterwards shows whether this
    // call started or ended the press.
    const bool wasHeld = this->held();
    const bool holding = std::find(holders_.begin(), holders_.end(), source) != holders_.end();
    if (held && !holding) {
        holders_.push_back(source);
    } else if (!held && holding) {
        std::erase(holders_, source);
    }
    if (this->held() && !wasHeld) {
        input.mouseDown(0, at);
    } else if (!this->held() && wasHeld) {
        input.mouseUp(0, at);
    }
}

}  // namespace platform
