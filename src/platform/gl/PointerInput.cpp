/*
 * Passes each mouse and touch event on to both the engine's input and the interface's buttons. The
 * two kinds of pointer share one id range for the buttons: the mouse is 0 and finger n is n + 1.
 * The last mouse position is kept because a Space press has none of its own and uses it.
 */
#include "platform/gl/PointerInput.h"

#include "engine/World.h"

namespace gl {

void PointerInput::mouseMove(glm::vec2 at, const ViewLayout& layout) {
    pointer_ = at;
    input_.mouseMove(pointer_);
    buttons_.pointerMove(kMousePointer, pointer_, layout);
}

void PointerInput::mouseButton(int button, bool down, glm::vec2 at, engine::World& world, const ViewLayout& layout) {
    pointer_ = at;
    if (button == 0) {
        if (down) {
            buttons_.pointerDown(kMousePointer, pointer_, world, layout);
        } else {
            buttons_.pointerUp(kMousePointer, pointer_, world, layout);
        }
        // Goes through the shared primary press, not straight to the input, because Space can hold
        // the same press.
        primary_.setMouse(down, input_, pointer_);
    } else if (button > 0) {
        if (down) {
            input_.mouseDown(button, pointer_);
        } else {
            input_.mouseUp(button, pointer_);
        }
    }
}

void PointerInput::touch(PointerPhase phase, std::int64_t touchId, glm::vec2 at, engine::World& world,
                         const ViewLayout& layout) {
    // The flag is true just for Down, so a move or an end does not claim an id for a touch whose
    // start was not seen.
    const int id = fingers_.index(touchId, phase == PointerPhase::Down);
    if (id < 0) {
        return;
    }
    const int pointer = kMousePointer + 1 + id;
    switch (phase) {
        case PointerPhase::Down:
            input_.touchBegin(id, at);
            buttons_.pointerDown(pointer, at, world, layout);
            return;
        case PointerPhase::Move:
            input_.touchMove(id, at);
            buttons_.pointerMove(pointer, at, layout);
            return;
        case PointerPhase::Up:
            input_.touchEnd(id, at);
            buttons_.pointerUp(pointer, at, world, layout);
            break;
        case PointerPhase::Cancel:
            input_.touchCancel(id, at);
            buttons_.cancelAll();
            break;
    }
    // Reached after Up and Cancel, since Down and Move return above. The id is freed last, once
    // the input and the buttons have been told under it that the touch ended.
    fingers_.release(touchId);
}

void PointerInput::releaseAll() {
    input_.releaseAll();
    buttons_.cancelAll();
    fingers_.clear();
    primary_.clear();
}

}  // namespace gl
