#pragma once

#include <glm/vec2.hpp>

#include "platform/gl/InputEvents.h"
#include "platform/gl/ViewLayout.h"

namespace web {

/// What a touch or mouse event of the page says, already read from the
/// browser's event: positions in the canvas's CSS pixels from its top left.
using PointerPhase = gl::PointerPhase;

/// Reads the page's touch, mouse and key events for a sink (the host's core,
/// or a test's game input), as the desktop host does with its own: positions
/// become view pixels with y growing upwards, Escape (and the browser's back
/// gesture) is the back key, Space is a source of the primary press.
class BrowserInput {
public:
    /// The sink is used for the BrowserInput's whole life.
    explicit BrowserInput(gl::InputSink& sink) : sink_(sink) {}

    void touch(PointerPhase phase, long touchId, glm::vec2 cssPoint, const gl::ViewLayout& layout);
    /// `button` as the browser numbers it: 0 main, 1 middle, 2 secondary.
    void mouse(PointerPhase phase, int button, glm::vec2 cssPoint, const gl::ViewLayout& layout);
    void space(bool down) { sink_.hold(gl::kSpaceKeySource, down); }
    void back() { sink_.back(); }

private:
    gl::InputSink& sink_;
};

}  // namespace web
