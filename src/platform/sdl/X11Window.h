#pragma once

#include <optional>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace desktop {

/// What the X server itself says about a window SDL made, where SDL's own
/// idea can be wrong: with no window manager running, SDL takes a full
/// screen request as done although nobody carried it out.
/// Both answer nullopt off X11 (offscreen, Wayland) or when asking fails.

/// Whether a window manager that follows the common desktop conventions
/// (and so carries out full screen requests) runs on the window's screen.
std::optional<bool> x11WindowManagerRuns(SDL_Window* window);
/// The window's size in pixels as the X server has it.
std::optional<glm::ivec2> x11WindowSize(SDL_Window* window);

}  // namespace desktop
