#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/InputListener.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
};

/// The input state of the current frame. Hosts call newFrame() before each
/// frame and then report what happened since; the game reads it during the
/// frame. An edge (a touch that began, a button that went down) lasts one
/// frame; a press and release within one frame are seen over two frames, so
/// no press is ever lost.
class Input {
public:
    // --- read by the game ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    bool mouseButton(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    bool backKeyDown() const { return backKeyDown_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    // --- written by the hosts ---
    void newFrame();
    void touchBegin(int fingerId, glm::vec2 position);
    void touchMove(int fingerId, glm::vec2 position);
    void touchEnd(int fingerId, glm::vec2 position);
    void touchCancel(int fingerId, glm::vec2 position);
    void mouseDown(int button, glm::vec2 position);
    void mouseUp(int button, glm::vec2 position);
    void mouseMove(glm::vec2 position);
    void backKey();
    void setScreenSize(int width, int height);
    /// Forgets every held touch and button (focus lost).
    void releaseAll();

    /// Tells `listener` (which must outlive it, or be unset first) every
    /// write from now on; nullptr stops that.
    void setListener(InputListener* listener) { listener_ = listener; }
    InputListener* listener() const { return listener_; }

private:
    static constexpr int kButtons = 3;
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
        bool upPending = false;
    };
    struct PendingEnd {
        int fingerId;
        TouchPhase phase;
        glm::vec2 position;
    };
    Touch* findTouch(int fingerId);
    void endTouch(int fingerId, glm::vec2 position, TouchPhase phase);

    std::vector<Touch> touches_;
    std::vector<PendingEnd> pendingEnds_;
    ButtonState buttons_[kButtons];
    glm::vec2 mousePosition_{0.0f};
    bool backKeyDown_ = false;
    int screenWidth_ = 720;
    int screenHeight_ = 1280;
    InputListener* listener_ = nullptr;
};

}  // namespace engine
