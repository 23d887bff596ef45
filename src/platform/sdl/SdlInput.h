#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/Input.h"
#include "platform/common/FingerIds.h"
#include "platform/common/PrimaryPress.h"
#include "platform/gl/ViewLayout.h"
#include "platform/gl/ButtonPresser.h"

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
    SdlInput(engine::Input& input, gl::ButtonPresser& buttons) : input_(input), buttons_(buttons) {}

    /// Reports one event; events of other kinds are ignored.
    void handle(const SDL_Event& event, engine::World& world, const gl::ViewLayout& layout);
    /// Lets go of every press and touch (the window lost the focus).
    void releaseAll();

    /// The pointer id the button presser uses for the mouse; fingers follow.
    static constexpr int kMousePointer = 0;

private:
    void handleMouseButton(const SDL_Event& event, bool down, engine::World& world, const gl::ViewLayout& layout);
    void handleFinger(const SDL_Event& event, engine::World& world, const gl::ViewLayout& layout);
    void handleKey(const SDL_Event& event, bool down);

    engine::Input& input_;
    gl::ButtonPresser& buttons_;
    glm::vec2 pointer_{0.0f};
    platform::PrimaryPress primary_;
    platform::FingerIds fingers_;  // SDL finger id -> the small id the game sees
};

}  // namespace desktop
