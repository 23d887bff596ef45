#pragma once

#include "engine/Input.h"
#include "platform/gl/ButtonPresser.h"
#include "platform/gl/PointerInput.h"
#include "platform/gl/ViewLayout.h"

union SDL_Event;

namespace engine {
class World;
}

namespace desktop {

/// Feeds SDL's touch, mouse and key events into the engine's input and the
/// interface's buttons. Positions become view pixels with y growing upwards;
/// Escape and the phone's back key are the back key; Space held down is a
/// second way to hold the primary press. Mouse events SDL makes up from
/// touches (and touches from the mouse) are dropped so nothing counts twice.
class SdlInput {
public:
    /// Both are used for the SdlInput's whole life.
    SdlInput(engine::Input& input, gl::ButtonPresser& buttons) : pointers_(input, buttons) {}

    /// Reports one event; events of other kinds are ignored.
    void handle(const SDL_Event& event, engine::World& world, const gl::ViewLayout& layout);
    /// Lets go of every press and touch (the window lost the focus).
    void releaseAll() { pointers_.releaseAll(); }

private:
    void handleMouseButton(const SDL_Event& event, bool down, engine::World& world, const gl::ViewLayout& layout);
    void handleFinger(const SDL_Event& event, engine::World& world, const gl::ViewLayout& layout);
    void handleKey(const SDL_Event& event, bool down);

    gl::PointerInput pointers_;
};

}  // namespace desktop
