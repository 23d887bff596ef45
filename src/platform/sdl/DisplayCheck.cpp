/*
 * Decides whether a window could be seen, first from the environment and then by starting SDL's
 * video for a moment and looking at the driver it picked. The environment comes first so that a
 * machine with no display named is answered without starting SDL. The result feeds offscreenLine,
 * which uses the reason only for Unusable.
 */
#include "platform/sdl/DisplayCheck.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>

namespace desktop {

namespace {

const char* envValue(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset.
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// The display the environment names, for the message.
std::string namedDisplay() {
    if (const char* x11 = envValue("DISPLAY")) {
        return "DISPLAY=" + std::string(x11);
    }
    if (const char* wayland = envValue("WAYLAND_DISPLAY")) {
        return "WAYLAND_DISPLAY=" + std::string(wayland);
    }
    // Relies on checkDisplay having returned already when all three variables are unset; a null
    // here could not be made into a string.
    return "SDL_VIDEODRIVER=" + std::string(envValue("SDL_VIDEODRIVER"));
}

// Drivers that draw into memory only: no one would see the window.
bool drawsNowhere(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

}  // namespace

DisplayCheck checkDisplay() {
    const char* askedDriver = envValue("SDL_VIDEODRIVER");
    if (askedDriver != nullptr) {
        if (drawsNowhere(askedDriver)) {
            return {DisplayCheck::State::None, {}};
        }
    } else if (envValue("DISPLAY") == nullptr && envValue("WAYLAND_DISPLAY") == nullptr) {
        return {DisplayCheck::State::None, {}};
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return {DisplayCheck::State::Unusable, namedDisplay() + " cannot be used (" + SDL_GetError() + ")"};
    }
    const char* chosen = SDL_GetCurrentVideoDriver();
    // Copied before the subsystem is shut down, since the name belongs to SDL.
    const std::string driver = chosen != nullptr ? chosen : "";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (drawsNowhere(driver)) {
        // With DISPLAY=:5 and the offscreen driver this reads "DISPLAY=:5 cannot be used (SDL fell
        // back to its offscreen driver)".
        return {DisplayCheck::State::Unusable,
                namedDisplay() + " cannot be used (SDL fell back to its " + driver + " driver)"};
    }
    return {DisplayCheck::State::Usable, {}};
}

std::string offscreenLine(const DisplayCheck& check) {
    if (check.state == DisplayCheck::State::Unusable) {
        return "No usable display: " + check.why + "; playing the attract demo offscreen";
    }
    return "No display: playing the attract demo offscreen";
}

}  // namespace desktop
