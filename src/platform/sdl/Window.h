#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace desktop {

struct WindowConfig {
    std::string title = "Gapwing";
    int width = 540;  // window points; the portrait shape of the play field
    int height = 960;
    bool resizable = true;
    bool fullscreen = false;
};

/// The game window with its OpenGL ES 3.0 context, current on the creating
/// thread for the window's whole life.
class Window {
public:
    /// The window, or nullptr with `error` set when no window or no ES 3.0
    /// context can be made (no display, no driver).
    static std::unique_ptr<Window> open(const WindowConfig& config, std::string& error);

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size in pixels that GL draws into (larger than the window's
    /// points on high-DPI screens).
    glm::ivec2 drawableSize() const;
    /// The size in the units of mouse events.
    glm::ivec2 pointSize() const;
    void toggleFullscreen();
    /// Full screen on the window's display, or back to the window it was.
    /// Where no window manager would carry the request out (X11 without
    /// one), the window itself is made borderless and screen-sized.
    void setFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    /// The size the display server has for the window, where it can be
    /// asked (X11), to check SDL's idea against; nullopt elsewhere.
    std::optional<glm::ivec2> serverSize() const;
    /// Whether a window manager runs, where that can be asked (X11).
    std::optional<bool> windowManagerRuns() const;
    /// 0 swaps at once, 1 waits for the display; false when the driver
    /// cannot do it.
    bool setSwapInterval(int interval);
    void swap();
    /// The refresh rate of the window's display; `fallback` when the
    /// display does not say.
    int refreshRate(int fallback) const;
    std::uint32_t id() const;
    /// The video driver SDL chose ("x11", "offscreen", ...).
    static std::string videoDriver();

private:
    Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
    void setScreenSized(bool screenSized);

    SDL_Window* window_;
    void* context_;
    bool fullscreen_ = false;
    bool screenSized_ = false;  // full screen done by hand, not by SDL
    glm::ivec2 windowedPosition_{0};
    glm::ivec2 windowedSize_{0};
};

}  // namespace desktop
