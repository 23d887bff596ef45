/*
 * Offers each SDL event to the mouse, touch and keyboard readers in turn until one claims it. A
 * reader turns what matters into a pointer, back or hold call on the sink, with positions put
 * through the view layout that comes with the event. No state is kept between events, so a press
 * and its release are reported independently.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

namespace desktop {

namespace {

using gl::PointerEvent;
using gl::PointerPhase;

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

bool readMouse(const SDL_Event& event, const gl::ViewLayout& layout, gl::InputSink& sink) {
    PointerEvent read{.device = PointerEvent::Device::Mouse};
    if (event.type == SDL_MOUSEMOTION) {
        // A mouse event made up from a touch is claimed but not passed on; the sink hears of that
        // touch from readTouch() alone.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            read.phase = PointerPhase::Move;
            read.at = layout.fromWindowPoint({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            sink.pointer(read);
        }
        return true;
    }
    if (event.type != SDL_MOUSEBUTTONDOWN && event.type != SDL_MOUSEBUTTONUP) {
        return false;
    }
    if (event.button.which != SDL_TOUCH_MOUSEID) {
        read.phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
        read.button = engineButton(event.button.button);
        read.at = layout.fromWindowPoint({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        sink.pointer(read);
    }
    return true;
}

bool readTouch(const SDL_Event& event, const gl::ViewLayout& layout, gl::InputSink& sink) {
    if (event.type != SDL_FINGERDOWN && event.type != SDL_FINGERMOTION && event.type != SDL_FINGERUP) {
        return false;
    }
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // The mirror case: a finger made up from the mouse is claimed and dropped. SDL gives finger
    // positions as fractions of the window rather than pixels, hence the other conversion.
    if (finger.touchId != SDL_MOUSE_TOUCHID) {
        sink.pointer({.device = PointerEvent::Device::Touch,
                      .phase = event.type == SDL_FINGERDOWN     ? PointerPhase::Down
                               : event.type == SDL_FINGERMOTION ? PointerPhase::Move
                                                                : PointerPhase::Up,
                      .touchId = finger.fingerId,
                      .at = layout.fromNormalizedTouch({finger.x, finger.y})});
    }
    return true;
}

bool readKeyboard(const SDL_Event& event, const gl::ViewLayout&, gl::InputSink& sink) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
        return false;
    }
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.key.keysym.sym;
    // SDL repeats the key-down event while a key is held; passing that on would make one held
    // Escape go back many times.
    if (event.key.repeat != 0) {
        return true;
    }
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Back acts on the press alone, whereas Space reports both press and release so that it
        // can be held.
        if (down) {
            sink.back();
        }
    } else if (key == SDLK_SPACE) {
        sink.hold(gl::kSpaceKeySource, down);
    }
    return true;
}

// Each reader takes the events of its device and says whether they were its.
using DeviceReader = bool (*)(const SDL_Event&, const gl::ViewLayout&, gl::InputSink&);
// The readers claim disjoint event types, so their order does not change the result.
constexpr DeviceReader kDevices[] = {readMouse, readTouch, readKeyboard};

}  // namespace

void SdlInput::handle(const SDL_Event& event, const gl::ViewLayout& layout) {
    for (const DeviceReader read : kDevices) {
        if (read(event, layout, sink_)) {
            return;
        }
    }
}

}  // namespace desktop
