#include "platform/common/ReplayRecorder.h"

namespace platform {

namespace {

using namespace input_event;

constexpr int kPrimaryButton = 0;

}  // namespace

ReplayRecorder::ReplayRecorder(ReplayStart start)
    : start_(std::move(start)), screenWidth_(start_.screenWidth), screenHeight_(start_.screenHeight),
      bytesBound_(replayHeaderBytesBound(start_)) {}

void ReplayRecorder::record(InputAction action) {
    InputEvent event{frames_ + 1, 0, std::move(action)};
    if (roomFor(replayLineBytesBound(event))) {
        events_.push_back(std::move(event));
    }
}

void ReplayRecorder::note(std::string text) {
    ReplayNote note{frames_ + 1, std::move(text)};
    if (roomFor(replayLineBytesBound(note))) {
        notes_.push_back(std::move(note));
    }
}

void ReplayRecorder::stepped() {
    turnsSinceStep_ = 0;
    // The frame whose events did not fit is not part of the run: its
    // events already kept are left out of the replay.
    if (!full_) {
        ++frames_;
    }
}

bool ReplayRecorder::roomFor(std::size_t lineBytes) {
    if (full_ || std::uintmax_t{bytesBound_} + lineBytes > kReplayMaxBytes) {
        full_ = true;
        return false;
    }
    bytesBound_ += lineBytes;
    return true;
}

Replay ReplayRecorder::replay() const {
    Replay replay;
    replay.start = start_;
    replay.frames = frames_;
    // What came after the last step never reached the world (and a file
    // holding it would be refused).
    for (const InputEvent& event : events_) {
        if (event.frame <= frames_) {
            replay.events.push_back(event);
        }
    }
    for (const ReplayNote& note : notes_) {
        if (note.frame <= frames_) {
            replay.notes.push_back(note);
        }
    }
    return replay;
}

void ReplayRecorder::touched(engine::TouchPhase phase, int fingerId, glm::vec2 position) {
    TouchAction action = TouchAction::Begin;
    switch (phase) {
        case engine::TouchPhase::Began:
            action = TouchAction::Begin;
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            action = TouchAction::Move;
            break;
        case engine::TouchPhase::Ended:
            action = TouchAction::End;
            break;
        case engine::TouchPhase::Canceled:
            action = TouchAction::Cancel;
            break;
    }
    // A script's finger ids are 0 or more; a host never makes others.
    if (fingerId >= 0) {
        record(Touch{action, fingerId, position});
    }
}

void ReplayRecorder::mouseDown(int button, glm::vec2 position) {
    pointer_ = position;
    if (button == kPrimaryButton) {
        record(Mouse{MouseAction::Down, position});
    } else {
        record(Mouse{MouseAction::Move, position});
    }
}

void ReplayRecorder::mouseUp(int button, glm::vec2 position) {
    pointer_ = position;
    record(Mouse{button == kPrimaryButton ? MouseAction::Up : MouseAction::Move, position});
}

void ReplayRecorder::mouseMoved(glm::vec2 position) {
    // Hosts report the pointer every frame; only a change is news.
    if (position != pointer_) {
        pointer_ = position;
        record(Mouse{MouseAction::Move, position});
    }
}

void ReplayRecorder::backKey() { record(Back{}); }

void ReplayRecorder::screenSize(int width, int height) {
    if (width != screenWidth_ || height != screenHeight_) {
        screenWidth_ = width;
        screenHeight_ = height;
        record(Screen{width, height});
    }
}

void ReplayRecorder::releasedAll() { record(ReleaseAll{}); }

// One turn lies between two steps in every host, and a replay makes it
// after each step; only a further one (a host in the background turns
// frames without stepping) is news.
void ReplayRecorder::newFrame() {
    if (++turnsSinceStep_ > 1) {
        record(NewFrame{});
    }
}

void ReplayRecorder::buttonPressed(std::string_view objectName) { record(Press{std::string(objectName)}); }

void ReplayRecorder::focus(bool hasFocus) { record(Focus{hasFocus}); }

}  // namespace platform
