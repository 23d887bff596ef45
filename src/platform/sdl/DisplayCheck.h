#pragma once

#include <string>

namespace desktop {

/// Whether the desktop can show a window, and if not, why.
struct DisplayCheck {
    enum class State {
        Usable,
        None,      // nothing to show a window on (no DISPLAY, no WAYLAND_DISPLAY, or offscreen asked for)
        Unusable,  // a display is named but SDL cannot use it
    };
    State state = State::None;
    /// For Unusable: the display and what went wrong, to complete one line.
    std::string why;
};

/// Looks for a display the way SDL will use it, and leaves SDL's video
/// subsystem as it found it. SDL falls back to its offscreen driver when the
/// named display does not answer (DISPLAY set with no X server behind it):
/// that counts as Unusable, not as a window nobody sees.
DisplayCheck checkDisplay();

/// The one line the desktop prints before it plays the attract demo
/// offscreen instead of opening a window.
std::string offscreenLine(const DisplayCheck& check);

}  // namespace desktop
