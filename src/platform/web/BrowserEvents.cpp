/*
 * Turns browser events into calls on the host: pointer and key events go to its input, visibility
 * and size changes to the host itself. Registration hands the host's address to the callbacks,
 * which cast it back. While a replay plays, touches and mouse events are dropped, and keys and the
 * back gesture act on the playback instead. The value a handler returns tells the browser whether
 * to suppress its default action.
 */
#include "platform/web/BrowserEvents.h"

#include <cstring>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/WebHost.h"
#include "platform/web/WebReplays.h"

namespace web {

namespace {

// clang-format off
// The back gesture pops a history entry: one is kept in place to catch it.
EM_JS(void, jsListenForBack, (void* host), {
    history.pushState({ gapwing: true }, "");
    window.addEventListener('popstate', () => {
        history.pushState({ gapwing: true }, "");
        Module._web_back_gesture(host);
    });
});
// clang-format on

PointerPhase touchPhase(int eventType) {
    switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            return PointerPhase::Down;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            return PointerPhase::Move;
        case EMSCRIPTEN_EVENT_TOUCHEND:
            return PointerPhase::Up;
        // Of the four touch events registered, only touchcancel ends up here.
        default:
            return PointerPhase::Cancel;
    }
}

EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* event, void* data) {
    auto& host = *static_cast<WebHost*>(data);
    if (host.hidden() || host.playback() != nullptr) {
        return EM_TRUE;
    }
    // The event also lists touches that did not cause it: with two fingers down and one moving,
    // only the moved one is passed on.
    for (int index = 0; index < event->numTouches; ++index) {
        const EmscriptenTouchPoint& point = event->touches[index];
        if (point.isChanged) {
            const glm::vec2 css{static_cast<float>(point.targetX), static_cast<float>(point.targetY)};
            host.input().touch(touchPhase(eventType), point.identifier, css, host.layout());
        }
    }
    return EM_TRUE;  // no scrolling, zooming or mouse events made up from touches
}

EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* event, void* data) {
    auto& host = *static_cast<WebHost*>(data);
    if (host.hidden() || host.playback() != nullptr) {
        return EM_FALSE;
    }
    const glm::vec2 css{static_cast<float>(event->targetX), static_cast<float>(event->targetY)};
    const PointerPhase phase = eventType == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerPhase::Down
                               : eventType == EMSCRIPTEN_EVENT_MOUSEUP ? PointerPhase::Up
                                                                       : PointerPhase::Move;
    host.input().mouse(phase, event->button, css, host.layout());
    // Presses and releases are consumed; a move reaches the input too but leaves the browser's
    // default in place.
    return eventType != EMSCRIPTEN_EVENT_MOUSEMOVE;
}

EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void* data) {
    auto& host = *static_cast<WebHost*>(data);
    const bool down = eventType == EMSCRIPTEN_EVENT_KEYDOWN;
    if (host.playback() != nullptr) {
        // A replay takes no keys of the game's: only the playback's.
        return down && !event->repeat && WebReplays::playbackKey(host, event->key) ? EM_TRUE : EM_FALSE;
    }
    // `code` names the physical key whatever the keyboard layout, while Escape and GoBack below
    // are matched by `key`. Auto-repeat is dropped so that a held Space counts as one press, yet
    // the event is still consumed, which keeps the page from scrolling.
    if (std::strcmp(event->code, "Space") == 0) {
        if (!event->repeat && !host.hidden()) {
            host.input().space(down);
        }
        return EM_TRUE;
    }
    if (std::strcmp(event->key, "Escape") == 0 || std::strcmp(event->key, "GoBack") == 0) {
        if (down && !event->repeat && !host.hidden()) {
            host.input().back();
        }
        return EM_TRUE;
    }
    return EM_FALSE;  // the browser's own keys keep working
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
    static_cast<WebHost*>(data)->setHidden(event->hidden != 0);
    return EM_FALSE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void* data) {
    static_cast<WebHost*>(data)->refreshLayout();
    return EM_FALSE;
}

}  // namespace

void listenToPage(WebHost& host) {
    const char* canvas = host.canvasSelector().c_str();
    void* data = &host;
    emscripten_set_touchstart_callback(canvas, data, EM_TRUE, onTouch);
    emscripten_set_touchmove_callback(canvas, data, EM_TRUE, onTouch);
    emscripten_set_touchend_callback(canvas, data, EM_TRUE, onTouch);
    emscripten_set_touchcancel_callback(canvas, data, EM_TRUE, onTouch);
    emscripten_set_mousedown_callback(canvas, data, EM_TRUE, onMouse);
    emscripten_set_mouseup_callback(canvas, data, EM_TRUE, onMouse);
    emscripten_set_mousemove_callback(canvas, data, EM_TRUE, onMouse);
    // Keys are taken from the window because a canvas without focus receives no key events.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, onKey);
    emscripten_set_visibilitychange_callback(data, EM_FALSE, onVisibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_FALSE, onResize);
    jsListenForBack(data);
}

}  // namespace web

// C linkage and EMSCRIPTEN_KEEPALIVE keep this callable from the popstate listener under its plain
// name. Playback is checked before `hidden`, so the gesture leaves a replay whether or not the
// page is hidden.
extern "C" EMSCRIPTEN_KEEPALIVE void web_back_gesture(web::WebHost* host) {
    if (host->playback() != nullptr) {
        web::WebReplays::leavePlayback();
    } else if (!host->hidden()) {
        host->input().back();
    }
}
