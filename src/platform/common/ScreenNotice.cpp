/*
 * Holds one text and a countdown in frames, from which the toast is built.
 */
#include "platform/common/ScreenNotice.h"

#include <utility>

namespace platform {

namespace {

constexpr glm::vec4 kToastColor{0.08f, 0.1f, 0.16f, 0.9f};

}  // namespace

void ScreenNotice::show(std::string text) {
    text_ = std::move(text);
    // A new notice gets the full 120 frames, however many the one before it had left.
    framesLeft_ = kShownFrames;
}

void ScreenNotice::advance() {
    if (framesLeft_ > 0) {
        --framesLeft_;
    }
}

ScreenNotice::Panel ScreenNotice::panel() const {
    Panel toast;
    toast.rect = engine::UiRect{{0.5f, 0.0f}, {0.0f, 220.0f}, {600.0f, 80.0f}};
    toast.color = kToastColor;
    toast.text.text = text_;
    toast.text.fontSize = 30.0f;
    return toast;
}

}  // namespace platform
