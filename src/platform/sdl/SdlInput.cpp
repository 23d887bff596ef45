/*
 * Sorts SDL events into mouse, finger and key handling and passes them to the shared pointer
 * state. handle picks the branch by event type; the helpers turn positions into view points
 * through the layout given with the event. Mouse positions arrive in window points and finger
 * positions as fractions of the window, so each takes its own conversion.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/World.h"

namespace desktop {

namespace {

// The engine numbers mouse buttons as phone engines do: 0 primary, 1
// secondary, 2 middle; -1 for buttons it does not know.
int engineButton(Uint8 sdlButton) {
    // SDL counts left, middle, right as 1, 2, 3, so subtracting one would swap secondary and
    // middle.
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

void SdlInput::handle(const SDL_Event& event, engine::World& world, const gl::ViewLayout& layout) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return;
            }
            pointers_.mouseMove(
                layout.fromWindowPoint({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}), layout);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            handleMouseButton(event, event.type == SDL_MOUSEBUTTONDOWN, world, layout);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event, world, layout);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event, event.type == SDL_KEYDOWN);
            return;
        default:
            return;
    }
}

void SdlInput::handleMouseButton(const SDL_Event& event, bool down, engine::World& world, const gl::ViewLayout& layout) {
    if (event.button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // An unknown button is still passed on, as -1.
    pointers_.mouseButton(engineButton(event.button.button), down,
                          layout.fromWindowPoint({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}),
                          world, layout);
}

void SdlInput::handleFinger(const SDL_Event& event, engine::World& world, const gl::ViewLayout& layout) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    // handle sends only these three finger types here, so what is neither down nor motion is an
    // up.
    const gl::PointerPhase phase = event.type == SDL_FINGERDOWN     ? gl::PointerPhase::Down
                                   : event.type == SDL_FINGERMOTION ? gl::PointerPhase::Move
                                                                    : gl::PointerPhase::Up;
    pointers_.touch(phase, finger.fingerId, layout.fromNormalizedTouch({finger.x, finger.y}), world, layout);
}

void SdlInput::handleKey(const SDL_Event& event, bool down) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Back fires once on the press; the release and the key's auto-repeat are ignored.
        if (down && event.key.repeat == 0) {
            pointers_.back();
        }
    } else if (key == SDLK_SPACE && event.key.repeat == 0) {
        // Both press and release are passed on, since Space is held; a release has repeat 0, so
        // the filter cannot swallow it.
        pointers_.space(down);
    }
}

}  // namespace desktop
