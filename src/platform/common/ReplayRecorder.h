#pragma once

#include <cstdint>
#include <string>

#include "engine/Input.h"
#include "engine/InputListener.h"
#include "platform/common/ReplayFile.h"

namespace platform {

/// Keeps what reaches the world as a replay while a run goes: it listens to
/// the input (set it as the input's listener), and the host tells it the
/// rest (microphone, advertising) and each step. Events heard before a step
/// belong to that step's frame, as in an input script. Only the primary
/// button is kept: it is the only one the game reads.
///
/// A run never grows past what a replay can be (kReplayMaxBytes): once its
/// events would, the recording ends at the last frame stepped before, and
/// the replay holds the run up to there.
class ReplayRecorder final : public engine::InputListener {
public:
    explicit ReplayRecorder(ReplayStart start);

    /// An event the input does not carry (a microphone level, an
    /// advertisement's viewer), for the coming frame.
    void record(InputAction action);
    /// Something the host noticed about the coming frame's input.
    void note(std::string text);
    /// The world stepped once more.
    void stepped();
    /// Frames recorded: after the recording is full, the frame it ended at.
    std::int64_t frames() const { return frames_; }
    /// Whether the recording ended because the replay could hold no more.
    bool full() const { return full_; }

    /// The replay of the run so far.
    Replay replay() const;

    void touched(engine::TouchPhase phase, int fingerId, glm::vec2 position) override;
    void mouseDown(int button, glm::vec2 position) override;
    void mouseUp(int button, glm::vec2 position) override;
    void mouseMoved(glm::vec2 position) override;
    void backKey() override;
    void screenSize(int width, int height) override;
    void releasedAll() override;
    void newFrame() override;
    void buttonPressed(std::string_view objectName) override;
    void focus(bool hasFocus) override;

private:
    /// Counts `lineBytes` more against the bound; false (and full from
    /// then on) when they do not fit.
    bool roomFor(std::size_t lineBytes);

    ReplayStart start_;
    std::int64_t frames_ = 0;
    std::vector<InputEvent> events_;
    std::vector<ReplayNote> notes_;
    int screenWidth_;
    int screenHeight_;
    glm::vec2 pointer_{0.0f};
    int turnsSinceStep_ = 0;
    std::size_t bytesBound_;  // at most the bytes of the replay so far
    bool full_ = false;
};

}  // namespace platform
