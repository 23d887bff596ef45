/*
 * Collects touch, mouse and key events between frames and presents them as state that can be read
 * throughout a frame. newFrame marks the boundary: it drops finished touches, clears the one-frame
 * flags and applies releases that were held back. A release that arrives in the same frame as its
 * press waits for the next newFrame, so that readers see both. A listener, when set, is told of
 * each incoming call before the state changes, including calls that are then ignored.
 */
#include "engine/Input.h"

#include <algorithm>

namespace engine {

namespace {
// Checked ahead of each indexed access, so an unknown button reads as not pressed and its events
// change no button.
bool validButton(int button, int count) { return button >= 0 && button < count; }
}  // namespace

bool Input::mouseButtonDown(int button) const { return validButton(button, kButtons) && buttons_[button].down; }
bool Input::mouseButtonUp(int button) const { return validButton(button, kButtons) && buttons_[button].up; }
bool Input::mouseButton(int button) const { return validButton(button, kButtons) && buttons_[button].held; }

void Input::newFrame() {
    if (listener_ != nullptr) {
        listener_->newFrame();
    }
    // Finished touches stayed for one frame so they could be seen; they go before the phases are
    // reset, or they would turn Stationary and live on.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
    }
    // Ends that arrived in the same frame as their begin are seen now.
    std::vector<PendingEnd> ends;
    // Must follow the phase reset: endTouch would put a touch still in Began back in the queue.
    // The swap empties the member first, so the loop does not run over a list that endTouch can
    // add to.
    ends.swap(pendingEnds_);
    for (const PendingEnd& end : ends) {
        endTouch(end.fingerId, end.position, end.phase);
    }
    for (ButtonState& state : buttons_) {
        state.down = false;
        state.up = false;
        // Second half of a click within one frame: frame 1 shows down and held, frame 2 shows up
        // and no longer held, and frame 3 shows neither.
        if (state.upPending) {
            state.upPending = false;
            state.held = false;
            state.up = true;
        }
    }
    backKeyDown_ = false;
}

// Returns nullptr for an unknown finger. Callers use the pointer at once, before touches_ changes.
Touch* Input::findTouch(int fingerId) {
    const auto found = std::find_if(touches_.begin(), touches_.end(),
                                    [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    return found == touches_.end() ? nullptr : &*found;
}

void Input::touchBegin(int fingerId, glm::vec2 position) {
    if (listener_ != nullptr) {
        listener_->touched(TouchPhase::Began, fingerId, position);
    }
    // A finger already in the list keeps its entry and phase, so there is at most one touch per
    // finger id.
    if (Touch* touch = findTouch(fingerId)) {
        touch->position = position;
        return;
    }
    touches_.push_back(Touch{fingerId, TouchPhase::Began, position});
}

void Input::touchMove(int fingerId, glm::vec2 position) {
    if (listener_ != nullptr) {
        listener_->touched(TouchPhase::Moved, fingerId, position);
    }
    if (Touch* touch = findTouch(fingerId)) {
        touch->position = position;
        // A touch that began in this frame stays Began, though its position is updated; otherwise
        // a quick move would hide the start.
        if (touch->phase == TouchPhase::Stationary) {
            touch->phase = TouchPhase::Moved;
        }
    }
}

// Shared by end, cancel and newFrame. It does not tell the listener, so a held-back end is
// reported once, when it arrives.
void Input::endTouch(int fingerId, glm::vec2 position, TouchPhase phase) {
    Touch* touch = findTouch(fingerId);
    if (touch == nullptr) {
        return;
    }
    // The end keeps its own position and phase in the queue, and the touch shows as Began until
    // the next frame.
    if (touch->phase == TouchPhase::Began) {
        pendingEnds_.push_back(PendingEnd{fingerId, phase, position});
        return;
    }
    touch->phase = phase;
    touch->position = position;
}

void Input::touchEnd(int fingerId, glm::vec2 position) {
    if (listener_ != nullptr) {
        listener_->touched(TouchPhase::Ended, fingerId, position);
    }
    endTouch(fingerId, position, TouchPhase::Ended);
}

void Input::touchCancel(int fingerId, glm::vec2 position) {
    if (listener_ != nullptr) {
        listener_->touched(TouchPhase::Canceled, fingerId, position);
    }
    endTouch(fingerId, position, TouchPhase::Canceled);
}

void Input::mouseDown(int button, glm::vec2 position) {
    if (listener_ != nullptr) {
        listener_->mouseDown(button, position);
    }
    mousePosition_ = position;
    // A repeated press of a held button moves the pointer but does not raise `down` again.
    if (!validButton(button, kButtons) || buttons_[button].held) {
        return;
    }
    buttons_[button].held = true;
    buttons_[button].down = true;
}

void Input::mouseUp(int button, glm::vec2 position) {
    if (listener_ != nullptr) {
        listener_->mouseUp(button, position);
    }
    mousePosition_ = position;
    // A release without a press before it is ignored, so `up` does not appear on its own.
    if (!validButton(button, kButtons) || !buttons_[button].held) {
        return;
    }
    // `down` is still set when the press came in this frame; the button then stays held until
    // newFrame finishes the release.
    if (buttons_[button].down) {
        buttons_[button].upPending = true;
        return;
    }
    buttons_[button].held = false;
    buttons_[button].up = true;
}

void Input::mouseMove(glm::vec2 position) {
    if (listener_ != nullptr) {
        listener_->mouseMoved(position);
    }
    mousePosition_ = position;
}

// The flag lasts until the next newFrame, and there is no matching release.
void Input::backKey() {
    if (listener_ != nullptr) {
        listener_->backKey();
    }
    backKeyDown_ = true;
}

void Input::setScreenSize(int width, int height) {
    if (listener_ != nullptr) {
        listener_->screenSize(width, height);
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

// Lets go of everything at once without waiting a frame: even a touch that has just begun turns
// Canceled, and newFrame then removes it. A button pressed in this frame can show both `down` and
// `up`. Held-back releases are dropped because they have been carried out here.
void Input::releaseAll() {
    if (listener_ != nullptr) {
        listener_->releasedAll();
    }
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Canceled;
    }
    pendingEnds_.clear();
    for (ButtonState& state : buttons_) {
        if (state.held) {
            state.held = false;
            state.up = true;
        }
        state.upPending = false;
    }
}

}  // namespace engine
