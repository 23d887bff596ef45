#include "platform/web/BrowserInput.h"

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

void BrowserInput::touch(PointerPhase phase, long touchId, glm::vec2 cssPoint, const gl::ViewLayout& layout) {
    sink_.pointer({.device = gl::PointerEvent::Device::Touch,
                   .phase = phase,
                   .touchId = touchId,
                   .at = layout.fromWindowPoint(cssPoint)});
}

void BrowserInput::mouse(PointerPhase phase, int button, glm::vec2 cssPoint, const gl::ViewLayout& layout) {
    sink_.pointer({.device = gl::PointerEvent::Device::Mouse,
                   .phase = phase,
                   .button = engineButton(button),
                   .at = layout.fromWindowPoint(cssPoint)});
}

}  // namespace web
