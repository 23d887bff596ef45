#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/World.h"

namespace desktop {

namespace {

// The engine numbers mouse buttons as phone engines do: 0 primary, 1
// secondary, 2 middle; -1 for buttons it does not know.
int engineButton(Uint8 sdlButton) {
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
            pointer_ = layout.fromWindowPoint({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            input_.mouseMove(pointer_);
            buttons_.pointerMove(kMousePointer, pointer_, layout);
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
    pointer_ = layout.fromWindowPoint({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
    const int button = engineButton(event.button.button);
    if (button == 0) {
        if (down) {
            buttons_.pointerDown(kMousePointer, pointer_, world, layout);
        } else {
            buttons_.pointerUp(kMousePointer, pointer_, world, layout);
        }
        primary_.setMouse(down, input_, pointer_);
    } else if (button > 0) {
        if (down) {
            input_.mouseDown(button, pointer_);
        } else {
            input_.mouseUp(button, pointer_);
        }
    }
}

void SdlInput::handleFinger(const SDL_Event& event, engine::World& world, const gl::ViewLayout& layout) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    const glm::vec2 position = layout.fromNormalizedTouch({finger.x, finger.y});
    const int id = fingers_.index(finger.fingerId, event.type == SDL_FINGERDOWN);
    if (id < 0) {
        return;  // motion or release of a finger that went down before we listened
    }
    const int pointer = kMousePointer + 1 + id;
    if (event.type == SDL_FINGERDOWN) {
        input_.touchBegin(id, position);
        buttons_.pointerDown(pointer, position, world, layout);
    } else if (event.type == SDL_FINGERMOTION) {
        input_.touchMove(id, position);
        buttons_.pointerMove(pointer, position, layout);
    } else {
        input_.touchEnd(id, position);
        buttons_.pointerUp(pointer, position, world, layout);
        fingers_.release(finger.fingerId);
    }
}

void SdlInput::handleKey(const SDL_Event& event, bool down) {
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (down && event.key.repeat == 0) {
            input_.backKey();
        }
    } else if (key == SDLK_SPACE && event.key.repeat == 0) {
        primary_.setSpace(down, input_, pointer_);
    }
}

void SdlInput::releaseAll() {
    input_.releaseAll();
    buttons_.cancelAll();
    fingers_.clear();
    primary_.clear();
}

}  // namespace desktop
