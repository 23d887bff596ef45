#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/Parts.h"

namespace platform {

/// A short line a host shows the player over the game for a few seconds, as
/// a phone shows a toast ("Saved to Pictures/Gapwing"). Not part of the
/// world: nothing the game stores or steps sees it.
class ScreenNotice {
public:
    /// Three seconds of frames at the game's 40 a second.
    static constexpr int kShownFrames = 3 * 40;

    struct Panel {
        engine::UiRect rect;  // interface units of the view
        glm::vec4 color{1.0f};
        engine::Text text;
    };

    /// Shows `text` from now on, in place of any notice before it.
    void show(std::string text);
    /// One frame passed.
    void advance();
    bool visible() const { return framesLeft_ > 0; }
    /// The toast near the bottom of the view; only while visible.
    Panel panel() const;

private:
    std::string text_;
    int framesLeft_ = 0;
};

}  // namespace platform
