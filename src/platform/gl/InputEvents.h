#pragma once

// What an input device tells a windowed host, once the host's own events
// (SDL's, the page's) have been read: every device reader speaks this, so
// the house advertisements and the game are fed in one place.

#include <cstdint>

#include <glm/vec2.hpp>

#include "platform/common/PrimaryPress.h"

namespace gl {

enum class PointerPhase { Down, Move, Up, Cancel };

/// One event of the mouse or of a finger. Points are view pixels, y up.
struct PointerEvent {
    enum class Device { Mouse, Touch };
    Device device = Device::Mouse;
    PointerPhase phase = PointerPhase::Down;
    /// The mouse's button as the engine numbers them (0 primary, 1
    /// secondary, 2 middle, -1 any other); unused for a move or a touch.
    int button = 0;
    /// A touch's id as the host knows it.
    std::int64_t touchId = 0;
    glm::vec2 at{0.0f};

    /// A touch's start or the main button's: what may press an advertisement.
    bool startsPress() const {
        return phase == PointerPhase::Down && (device == Device::Touch || button == 0);
    }
};

/// The sources of the primary press that more than one host has.
inline constexpr platform::PressSource kMouseButtonSource{"mouse button"};
inline constexpr platform::PressSource kSpaceKeySource{"Space"};

/// Where a device reader sends what it read.
class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void pointer(const PointerEvent& event) = 0;
    /// `source` holds the primary press or lets go of it.
    virtual void hold(platform::PressSource source, bool held) = 0;
    /// The back key (Escape, a phone's back button, the browser's back gesture).
    virtual void back() = 0;
};

}  // namespace gl
