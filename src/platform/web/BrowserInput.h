#pragma once

#include <glm/vec2.hpp>

#include "engine/Input.h"
#include "platform/gl/ButtonPresser.h"
#include "platform/gl/PointerInput.h"
#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
}

namespace web {

/// What a touch or mouse event of the page says, already read from the
/// browser's event: positions in the canvas's CSS pixels from its top left.
using PointerPhase = gl::PointerPhase;

/// Feeds the page's touch, mouse and key events into the engine's input and
/// the interface's buttons, as the desktop host does with its own: positions become
/// view pixels with y growing upwards, Escape (and the browser's back
/// gesture) is the back key, Space held is a second way to hold the primary
/// press. Each touch gets the smallest finger id no other touch holds.
class BrowserInput {
public:
    /// Both are used for the BrowserInput's whole life.
    BrowserInput(engine::Input& input, gl::ButtonPresser& buttons) : pointers_(input, buttons) {}

    void touch(PointerPhase phase, long touchId, glm::vec2 cssPoint, engine::World& world, const gl::ViewLayout& layout);
    /// `button` as the browser numbers it: 0 main, 1 middle, 2 secondary.
    void mouse(PointerPhase phase, int button, glm::vec2 cssPoint, engine::World& world, const gl::ViewLayout& layout);
    void space(bool down) { pointers_.space(down); }
    void back() { pointers_.back(); }
    /// Lets go of every press and touch (the page was hidden).
    void releaseAll() { pointers_.releaseAll(); }

private:
    gl::PointerInput pointers_;
};

}  // namespace web
