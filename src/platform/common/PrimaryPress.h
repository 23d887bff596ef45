#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Input.h"

namespace platform {

/// Something that can hold the game's primary press: a device names its own
/// (the mouse's main button, Space, a gamepad's button), so a new device
/// needs no change here.
struct PressSource {
    std::string_view name;
    friend bool operator==(const PressSource&, const PressSource&) = default;
};

/// The game's one press (mouse button 0): held while any source holds it, so
/// the first source to hold it starts it and it ends only when the last lets go.
class PrimaryPress {
public:
    /// `source` now holds the press or has let go of it; the game sees the
    /// press go down or up at `at` when the set of holders fills or empties.
    void hold(PressSource source, bool held, engine::Input& input, glm::vec2 at);
    bool held() const { return !holders_.empty(); }
    /// Forgets every holder without telling the game (it has let go of everything).
    void clear() { holders_.clear(); }

private:
    std::vector<PressSource> holders_;  // a handful at most
};

}  // namespace platform
