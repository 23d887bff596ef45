/*
 * Records one run and hands it to the shelf. From construction the recorder hears the input and
 * the advertising viewer, while followSteps hooks the host's steps so that afterStep closes each
 * frame and tracks the best score of each stage. putSoFar runs when a stage is left above the
 * shelf's best and again on destruction.
 */
#include "platform/common/RunRecording.h"

namespace platform {

namespace {

// The screen and the advertising SDK's timing are read where the run
// hears them, so no host copies them field by field.
ReplayStart withScreenAndAds(ReplayStart start, const engine::Input& input, const AdSdkConfig& ads) {
    start.screenWidth = input.screenWidth();
    start.screenHeight = input.screenHeight();
    start.adLoadFrames = ads.loadFrames;
    start.adAutoCloseFrames = ads.autoCloseFrames;
    start.adUnits = ads.units;
    return start;
}

}  // namespace

RunRecording::RunRecording(ReplayStart start, engine::Input& input, AdvertisingSdk& advertising, ReplayShelf& shelf,
                           StageScore stageScore)
    : input_(input), advertising_(advertising), shelf_(shelf), stageScore_(std::move(stageScore)),
      recorder_(withScreenAndAds(std::move(start), input, advertising.config())) {
    // Loads that fail from the start (advertisements switched off) are part
    // of what the world sees.
    for (const auto& [format, message] : advertising_.loadFailures()) {
        // No step has been taken yet, so these land on frame 1, ahead of the world's first step.
        recorder_.record(input_event::Ad{.format = format, .action = input_event::Ad::Action::FailLoad,
                                         .message = message, .amount = 0.0, .rewardType = {}});
    }
    input_.setListener(&recorder_);
    advertising_.setViewerListener([this](const input_event::Ad& event) { recorder_.record(event); });
}

RunRecording::~RunRecording() {
    // The input was given a pointer to recorder_ and the SDK a callback to this object, so both
    // are detached before the members go.
    input_.setListener(nullptr);
    advertising_.setViewerListener({});
    putSoFar();
}

void RunRecording::putSoFar() {
    if (recorder_.frames() > 0) {
        shelf_.put(replay(), onShelf_);
        onShelf_ = true;
    }
}

void RunRecording::afterStep(const engine::World& world) {
    // Counted first, so that a take put further down includes this frame.
    recorder_.stepped();
    if (recorder_.full()) {
        saidFull();
        return;  // scores reached after the cut are not in the replay
    }
    if (!stageScore_) {
        return;
    }
    const auto score = stageScore_(world);
    if (score) {
        const auto best = bestScores_.find(score->first);
        if (best == bestScores_.end() || score->second > best->second) {
            bestScores_[score->first] = score->second;
        }
    }
    // Moving straight from one stage to another counts as leaving the first.
    if (stageInPlay_ && (!score || score->first != *stageInPlay_)) {
        leftStage(*stageInPlay_);
    }
    stageInPlay_ = score ? std::optional<std::string>(score->first) : std::nullopt;
}

void RunRecording::leftStage(const std::string& stage) {
    const std::map<std::string, std::int32_t> kept = shelf_.bestScores();
    const auto onShelf = kept.find(stage);
    // at finds an entry, since a stage is in play only after its score was stored. Once put, the
    // shelf holds that score: with 40 there, a best of 55 is put, and leaving again at 55 is not.
    if (onShelf == kept.end() || bestScores_.at(stage) > onShelf->second) {
        putSoFar();  // the shelf writes it on its own thread
    }
}

void RunRecording::saidFull() {
    // afterStep comes here on each step once the recording is full; the flag keeps it to one line.
    if (!saidFull_) {
        saidFull_ = true;
        shelf_.say("Recording ended at frame " + std::to_string(recorder_.frames()) + ": a replay holds at most " +
                   std::to_string(kReplayMaxBytes) + " bytes; the game goes on unrecorded");
    }
}

void RunRecording::heardMicrophone(float amplitude) { recorder_.record(input_event::MicLevel{amplitude}); }

void RunRecording::followSteps(HostCore& core, FrameLevelMicrophone& microphone) {
    core.beforeEachStep([&microphone](std::uint64_t) { microphone.beforeStep(); });
    core.afterEachStep([this, &core, &microphone](std::uint64_t) {
        microphone.afterStep(kReplayStepSeconds);
        afterStep(core.world());
    });
}

Replay RunRecording::replay() const {
    Replay replay = recorder_.replay();
    // The recorder knows nothing of stages, so the scores are added here.
    replay.bestScores = bestScores_;
    return replay;
}

}  // namespace platform
