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
    pointers_.touch(phase, touchId, layout.fromWindowPoint(cssPoint), world, layout);
}

void BrowserInput::mouse(PointerPhase phase, int button, glm::vec2 cssPoint, engine::World& world,
                         const gl::ViewLayout& layout) {
    const glm::vec2 at = layout.fromWindowPoint(cssPoint);
    if (phase == PointerPhase::Move) {
        pointers_.mouseMove(at, layout);
    } else {
        pointers_.mouseButton(engineButton(button), phase == PointerPhase::Down, at, world, layout);
    }
}

}  // namespace web
