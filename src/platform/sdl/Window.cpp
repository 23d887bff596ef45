/*
 * Opens an SDL window with an OpenGL ES 3.0 context and switches it between windowed and full
 * screen. Opening goes through hints, subsystems, context attributes, window and context in that
 * order, and a failure undoes the steps before it and returns SDL's message in `error`. Full
 * screen takes one of two routes, SDL's own or a borderless window sized to the display; one flag
 * holds the state asked for, another whether the second route is in use.
 */
#include "platform/sdl/Window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

#include "platform/gl/Gl.h"
#include "platform/sdl/DriverLibraries.h"
#include "platform/sdl/WindowSizing.h"
#include "platform/sdl/X11Window.h"

namespace desktop {

namespace {

void requestEsContext() {
    // SDL reads these attributes while it creates the window and the context, so they have to be
    // set before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// A window larger than the screen would hide part of the field: shrink it,
// keeping its shape. Offscreen there is no screen to fit, only the size
// asked for.
glm::ivec2 fitToDisplay(int width, int height) {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && std::string_view(driver) == "offscreen") {
        return {width, height};
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return {width, height};
    }
    // With the default 540 x 960, a usable area of 1920 x 1080 keeps the size asked for; 1366 x
    // 768 is too short, and nine tenths of 768 is about 691, so the window comes out near 389 x
    // 691.
    return fitWindowSize({width, height}, {usable.w, usable.h});
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowConfig& config, std::string& error) {
    // Each touch would otherwise also arrive as a mouse event and the other
    // way round, and a press would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    requestEsContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    const glm::ivec2 size = fitToDisplay(config.width, config.height);
    SDL_Window* window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window == nullptr) {
        // The message is copied first, as the clean-up may replace it. The quit then gives back
        // the count that SDL_InitSubSystem took.
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_MakeCurrent(window, context);
    // Some drivers leave an error behind from probing attributes.
    while (glGetError() != GL_NO_ERROR) {
    }
    std::unique_ptr<Window> result(new Window(window, context));
    // Opened as a window first, so that leaving full screen has a window to
    // go back to, even where the full screen is made by hand.
    if (config.fullscreen) {
        result->setFullscreen(true);
    }
    return result;
}

Window::~Window() {
    // By now the driver has loaded all it draws with.
    keepDriverLibrariesLoaded();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 Window::drawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

glm::ivec2 Window::pointSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return {width, height};
}

void Window::toggleFullscreen() { setFullscreen(!fullscreen_); }

void Window::setFullscreen(bool fullscreen) {
    // Without this, entering twice by hand would save the screen-sized geometry as the one to go
    // back to.
    if (fullscreen == fullscreen_) {
        return;
    }
    fullscreen_ = fullscreen;
    // The optional equals false only when X11 was asked and no manager was found; nullopt goes to
    // SDL's route. `screenSized_` is tested first so that a window enlarged by hand is also
    // restored by hand, even if a manager has started since.
    if (screenSized_ || (fullscreen && x11WindowManagerRuns(window_) == false)) {
        setScreenSized(fullscreen);
        return;
    }
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setScreenSized(bool screenSized) {
    if (screenSized) {
        SDL_GetWindowPosition(window_, &windowedPosition_.x, &windowedPosition_.y);
        SDL_GetWindowSize(window_, &windowedSize_.x, &windowedSize_.y);
        SDL_Rect screen{};
        // A failed display index is negative and becomes display 0. If the bounds cannot be read,
        // nothing about the window has changed yet, so resetting `fullscreen_` is enough and a
        // later request tries again.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) {
            fullscreen_ = false;
            return;
        }
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, screen.x, screen.y);
        SDL_SetWindowSize(window_, screen.w, screen.h);
        SDL_RaiseWindow(window_);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
        SDL_SetWindowPosition(window_, windowedPosition_.x, windowedPosition_.y);
    }
    screenSized_ = screenSized;
}

std::optional<glm::ivec2> Window::serverSize() const { return x11WindowSize(window_); }

std::optional<bool> Window::windowManagerRuns() const { return x11WindowManagerRuns(window_); }

bool Window::setSwapInterval(int interval) { return SDL_GL_SetSwapInterval(interval) == 0; }

void Window::swap() { SDL_GL_SwapWindow(window_); }

int Window::refreshRate(int fallback) const {
    SDL_DisplayMode mode;
    // SDL gives a rate of 0 when it is unspecified, so that counts as unknown just like a failed
    // call.
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) {
        return fallback;
    }
    return mode.refresh_rate;
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

std::string Window::videoDriver() {
    const char* name = SDL_GetCurrentVideoDriver();
    return name == nullptr ? std::string() : std::string(name);
}

}  // namespace desktop
