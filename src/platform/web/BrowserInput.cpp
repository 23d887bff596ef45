#include "platform/web/BrowserInput.h"

#include "engine/World.h"

namespace web {

namespace {

// The engine numbers mouse buttons as phone engines do: 0 primary, 1
// secondary, 2 middle; the browser swaps the last two.
int engineButton(int browserButton) {
    switch (browserButton) {
        case 0:
            return 0;
        case 1:
            return 2;
        case 2:
            return 1;
        default:
            return -1;
    }
}

}  // namespace

void BrowserInput::touch(PointerPhase phase, long touchId, glm::vec2 cssPoint, engine::World& world,
                         const gl::ViewLayout& layout) {
    const int id = fingers_.index(touchId, phase == PointerPhase::Down);
    if (id < 0) {
        return;  // a touch that began before the page listened
    }
    const glm::vec2 position = layout.fromWindowPoint(cssPoint);
    const int pointer = kMousePointer + 1 + id;
    switch (phase) {
        case PointerPhase::Down:
            input_.touchBegin(id, position);
            buttons_.pointerDown(pointer, position, world, layout);
            return;
        case PointerPhase::Move:
            input_.touchMove(id, position);
            buttons_.pointerMove(pointer, position, layout);
            return;
        case PointerPhase::Up:
            input_.touchEnd(id, position);
            buttons_.pointerUp(pointer, position, world, layout);
            break;
        case PointerPhase::Cancel:
            input_.touchCancel(id, position);
            buttons_.cancelAll();
            break;
    }
    fingers_.release(touchId);
}

void BrowserInput::mouse(PointerPhase phase, int button, glm::vec2 cssPoint, engine::World& world,
                         const gl::ViewLayout& layout) {
    pointer_ = layout.fromWindowPoint(cssPoint);
    if (phase == PointerPhase::Move) {
        input_.mouseMove(pointer_);
        buttons_.pointerMove(kMousePointer, pointer_, layout);
        return;
    }
    const bool down = phase == PointerPhase::Down;
    const int engine = engineButton(button);
    if (engine == 0) {
        if (down) {
            buttons_.pointerDown(kMousePointer, pointer_, world, layout);
        } else {
            buttons_.pointerUp(kMousePointer, pointer_, world, layout);
        }
        primary_.setMouse(down, input_, pointer_);
    } else if (engine > 0) {
        if (down) {
            input_.mouseDown(engine, pointer_);
        } else {
            input_.mouseUp(engine, pointer_);
        }
    }
}

void BrowserInput::space(bool down) { primary_.setSpace(down, input_, pointer_); }

void BrowserInput::back() { input_.backKey(); }

void BrowserInput::releaseAll() {
    input_.releaseAll();
    buttons_.cancelAll();
    fingers_.clear();
    primary_.clear();
}

}  // namespace web
