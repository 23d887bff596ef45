#include "platform/sdl/X11Window.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && __has_include(<X11/Xlib.h>)
#define GAPWING_X11 1
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace desktop {

#ifdef GAPWING_X11

namespace {

struct X11Handles {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<X11Handles> x11Handles(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return X11Handles{info.info.x11.display, info.info.x11.window};
}

/// The window id that a window property of `owner` names, or 0.
Window windowProperty(Display* display, Window owner, Atom property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window named = 0;
    if (XGetWindowProperty(display, owner, property, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
            Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data != nullptr) {
        named = *reinterpret_cast<Window*>(data);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return named;
}

// A window id that has gone makes the server answer with an error, which
// Xlib's default handler would end the program for.
bool xErrorSeen = false;
int noteXError(Display*, XErrorEvent*) {
    xErrorSeen = true;
    return 0;
}

/// windowProperty on a window that may have gone: 0 when it has.
Window windowPropertyOfMaybeGone(Display* display, Window owner, Atom property) {
    XSync(display, False);
    xErrorSeen = false;
    const auto previous = XSetErrorHandler(noteXError);
    const Window named = windowProperty(display, owner, property);
    XSync(display, False);
    XSetErrorHandler(previous);
    return xErrorSeen ? 0 : named;
}

}  // namespace

std::optional<bool> x11WindowManagerRuns(SDL_Window* window) {
    const auto handles = x11Handles(window);
    if (!handles) {
        return std::nullopt;
    }
    // A conforming manager names a window of its own on the root, and that
    // window names itself the same way; a stale property left by one that
    // has gone fails the second test.
    const Atom check = XInternAtom(handles->display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) {
        return false;
    }
    const Window root = DefaultRootWindow(handles->display);
    const Window managers = windowProperty(handles->display, root, check);
    return managers != 0 && windowPropertyOfMaybeGone(handles->display, managers, check) == managers;
}

std::optional<glm::ivec2> x11WindowSize(SDL_Window* window) {
    const auto handles = x11Handles(window);
    if (!handles) {
        return std::nullopt;
    }
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(handles->display, handles->window, &attributes) == 0) {
        return std::nullopt;
    }
    return glm::ivec2(attributes.width, attributes.height);
}

#else

std::optional<bool> x11WindowManagerRuns(SDL_Window*) { return std::nullopt; }
std::optional<glm::ivec2> x11WindowSize(SDL_Window*) { return std::nullopt; }

#endif

}  // namespace desktop
