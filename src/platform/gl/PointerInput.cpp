/*
 * Passes each pointer event on to both the engine's input and the interface's buttons. The mouse's
 * main button reaches the engine as a source of the primary press, its other buttons directly;
 * touches first get a small finger id, held until they end.
 */
#include "platform/gl/PointerInput.h"

#include "engine/World.h"

namespace gl {

void PointerInput::pointer(const PointerEvent& event) {
    if (event.device == PointerEvent::Device::Mouse) {
        mouse(event);
    } else {
        touch(event);
    }
}

void PointerInput::mouse(const PointerEvent& event) {
    pointer_ = event.at;
    if (event.phase == PointerPhase::Move) {
        input_.mouseMove(pointer_);
        buttons_.pointerMove(kMousePointer, pointer_, layout_);
        return;
    }
    const bool down = event.phase == PointerPhase::Down;
    if (event.button == 0) {
        if (down) {
            buttons_.pointerDown(kMousePointer, pointer_, world_, layout_);
        } else {
            buttons_.pointerUp(kMousePointer, pointer_, world_, layout_);
        }
        hold(kMouseButtonSource, down);
    } else if (event.button > 0) {
        if (down) {
            input_.mouseDown(event.button, pointer_);
        } else {
            input_.mouseUp(event.button, pointer_);
        }
    }
}

void PointerInput::touch(const PointerEvent& event) {
    // The flag is true for Down alone; a negative id means the touch has no finger, and its event
    // is dropped.
    const int id = fingers_.index(event.touchId, event.phase == PointerPhase::Down);
    if (id < 0) {
        return;
    }
    // Finger 0 becomes pointer 1, finger 1 pointer 2, so no touch shares the mouse's id.
    const int pointer = kMousePointer + 1 + id;
    switch (event.phase) {
        case PointerPhase::Down:
            input_.touchBegin(id, event.at);
            buttons_.pointerDown(pointer, event.at, world_, layout_);
            return;
        case PointerPhase::Move:
            input_.touchMove(id, event.at);
            buttons_.pointerMove(pointer, event.at, layout_);
            return;
        case PointerPhase::Up:
            input_.touchEnd(id, event.at);
            buttons_.pointerUp(pointer, event.at, world_, layout_);
            break;
        case PointerPhase::Cancel:
            input_.touchCancel(id, event.at);
            // No pointer id goes along: one cancelled touch calls off the other pointers' button
            // presses too.
            buttons_.cancelAll();
            break;
    }
    // Down and Move have returned by now, so the id is freed only after both listeners have used
    // it for the touch's end.
    fingers_.release(event.touchId);
}

void PointerInput::releaseAll() {
    input_.releaseAll();
    buttons_.cancelAll();
    fingers_.clear();
    primary_.clear();
}

}  // namespace gl
