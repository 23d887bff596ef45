#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/Input.h"
#include "engine/World.h"
#include "platform/common/AdvertisingSdk.h"
#include "platform/common/FrameLevelMicrophone.h"
#include "platform/common/HostCore.h"
#include "platform/common/ReplayRecorder.h"
#include "platform/common/ReplayShelf.h"

namespace platform {

/// A run of a windowed host being recorded: it listens to the input and the
/// advertising SDK from its making, is told each step, and puts the run on
/// the shelf when it ends (it is destroyed). Per step it only appends the
/// events of the step and reads the stage's score. A stage left with a
/// score above the shelf's best puts the run so far at once, so that the
/// new best run can be watched straight away. A run too long for a replay
/// is recorded up to where it fits, and the log is told so once.
class RunRecording {
public:
    /// The stage in play and its score after a step; nullopt off the stages.
    using StageScore = std::function<std::optional<std::pair<std::string, std::int32_t>>(const engine::World&)>;

    /// `start`'s screen size and advertising timing are taken from `input`
    /// and `advertising`, whatever the caller put there.
    RunRecording(ReplayStart start, engine::Input& input, AdvertisingSdk& advertising, ReplayShelf& shelf,
                 StageScore stageScore);
    ~RunRecording();
    RunRecording(const RunRecording&) = delete;
    RunRecording& operator=(const RunRecording&) = delete;

    void afterStep(const engine::World& world);
    /// Hears each step of `core` from now on (afterStep), and the level of
    /// `microphone` before each; both must outlive the recording's steps.
    void followSteps(HostCore& core, FrameLevelMicrophone& microphone);
    /// Puts the run so far on the shelf, where the next put of this run
    /// replaces it (a page that may be closed at any moment keeps it so).
    void putSoFar();
    /// The microphone's level from the coming frame on.
    void heardMicrophone(float amplitude);

    /// What the run holds so far.
    Replay replay() const;

private:
    /// The run so far goes on the shelf when `stage` was left above its best there.
    void leftStage(const std::string& stage);
    /// Tells the log, once, that the run is recorded no further.
    void saidFull();

    engine::Input& input_;
    AdvertisingSdk& advertising_;
    ReplayShelf& shelf_;
    StageScore stageScore_;
    ReplayRecorder recorder_;
    std::map<std::string, std::int32_t> bestScores_;
    std::optional<std::string> stageInPlay_;
    bool onShelf_ = false;  // a take of this run was put already
    bool saidFull_ = false;
};

}  // namespace platform
