#pragma once

// A headless world with the Buttons fixture scene, and SDL events made by
// hand, for the input tests: SDL needs no device to hand over an event.

#include <SDL.h>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "platform/gl/ViewLayout.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/gl/ButtonPresser.h"
#include "platform/gl/PointerInput.h"
#include "platform/sdl/SdlInput.h"
#include "SdlTestSupport.h"

namespace sdltest {

/// Adds up the arguments of the button presses it receives.
class PressCounter final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "PressCounter";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override { fields.handler("Count", *this, &PressCounter::Count); }
    void Count(int amount) { total += amount; }
    int total = 0;
};

class InputFixture : public ::testing::Test {
protected:
    InputFixture() : platform_(config()) {
        platform_.world().loadScene("Buttons");
        step();
    }

    static headless::PlatformConfig config() {
        headless::PlatformConfig config;
        config.scenesDir = fixtureScenes();
        config.registerComponents = [](engine::ComponentRegistry& registry) { registry.add<PressCounter>(); };
        return config;
    }

    /// Ends the frame and runs the next one, as a host does.
    void step() {
        platform_.step();
    }
    void send(const SDL_Event& event) { sdlInput_.handle(event, layout_); }

    int presses() { return platform_.world().find("Counter")->getComponent<PressCounter>()->total; }

    // Events in window points; the window is 540 x 960, its view the same.
    static SDL_Event mouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        event.button.which = which;
        return event;
    }
    static SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        event.motion.which = which;
        return event;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = device;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }
    static SDL_Event key(bool down, SDL_Keycode code, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        return event;
    }

    headless::Platform platform_;
    gl::ButtonPresser buttons_;
    gl::ViewLayout layout_{{540, 960}, {540, 960}};
    gl::PointerInput pointers_{platform_.input(), buttons_, platform_.world(), layout_};
    desktop::SdlInput sdlInput_{pointers_};
};

}  // namespace sdltest
