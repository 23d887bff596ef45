#pragma once

#include <glm/vec2.hpp>

#include "engine/Input.h"

namespace platform {

/// The game's one press (mouse button 0): held while the left mouse button or
/// Space is, so either starts it and it ends only when both are let go.
class PrimaryPress {
public:
    void setMouse(bool held, engine::Input& input, glm::vec2 at) { update(held, space_, input, at); }
    void setSpace(bool held, engine::Input& input, glm::vec2 at) { update(mouse_, held, input, at); }
    /// Forgets both without telling the game (it has let go of everything).
    void clear() { mouse_ = space_ = false; }

private:
    void update(bool mouse, bool space, engine::Input& input, glm::vec2 at);

    bool mouse_ = false;
    bool space_ = false;
};

}  // namespace platform
