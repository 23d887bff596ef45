// What recording a run costs: a frame of a busy stage with and without the
// recorder listening (the difference is the cost per frame), the recorder's
// own work for a frame's events, and writing out a five-minute run (its
// size in bytes is the counter "bytes"); with the microphone switched on,
// hearing its level each frame, and the size of five minutes of a level
// that changes every frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/Autopilot.h"
#include "flow/GameComponents.h"
#include "platform/common/FrameLevelMicrophone.h"
#include "platform/common/ReplayRecorder.h"
#include "platform/common/ScriptedMicrophone.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr int kFiveMinutes = 5 * 60 * 40;

headless::PlatformConfig stageConfig() {
    headless::PlatformConfig config;
    config.registerComponents = game::registerGameComponents;
    return config;
}

/// The autopilot on Stage1, recorded or not; a lost game loops through the menus.
class PlayedStage {
public:
    explicit PlayedStage(bool recorded) : platform_(stageConfig()), bot_(autopilot::AutopilotOptions{}) {
        platform_.settings().setInt("CUSTOM_MAX_TARGET", 100000);
        if (recorded) {
            recorder_.emplace(platform::ReplayStart{});
            platform_.input().setListener(&*recorder_);
        }
        platform_.world().loadScene("Stage1");
    }
    ~PlayedStage() { platform_.input().setListener(nullptr); }

    void frame() {
        bot_.beforeFrame(platform_.world(), platform_.input());
        platform_.step();
        if (recorder_) {
            recorder_->stepped();
        }
    }
    const platform::ReplayRecorder* recorder() const { return recorder_ ? &*recorder_ : nullptr; }

private:
    headless::Platform platform_;
    autopilot::Autopilot bot_;
    std::optional<platform::ReplayRecorder> recorder_;
};

void frames(benchmark::State& state, bool recorded) {
    PlayedStage stage(recorded);
    for (auto _ : state) {
        stage.frame();
    }
    if (const platform::ReplayRecorder* recorder = stage.recorder()) {
        state.counters["events_per_frame"] = static_cast<double>(recorder->replay().events.size()) /
                                             static_cast<double>(recorder->frames());
    }
}

void BM_StageFrameNotRecorded(benchmark::State& state) { frames(state, false); }
void BM_StageFrameRecorded(benchmark::State& state) { frames(state, true); }
BENCHMARK(BM_StageFrameNotRecorded)->Iterations(6000);
BENCHMARK(BM_StageFrameRecorded)->Iterations(6000);

// A busy frame of a player's input: a touch moving, the pointer moving, a
// press of the primary button.
void BM_RecorderBusyFrame(benchmark::State& state) {
    platform::ReplayRecorder recorder{platform::ReplayStart{}};
    float x = 0.0f;
    for (auto _ : state) {
        if (recorder.full()) {  // a full recorder keeps nothing: measure one that records
            state.PauseTiming();
            recorder = platform::ReplayRecorder{platform::ReplayStart{}};
            state.ResumeTiming();
        }
        x += 1.0f;
        recorder.touched(engine::TouchPhase::Moved, 0, {x, 200.0f});
        recorder.mouseMoved({x, 200.0f});
        recorder.mouseDown(0, {x, 200.0f});
        recorder.newFrame();
        recorder.stepped();
    }
}
BENCHMARK(BM_RecorderBusyFrame);

// Times turning `replay` into its file's text; the size goes in the counters.
void timeWriting(benchmark::State& state, const platform::Replay& replay) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = platform::replayText(replay);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_WriteFiveMinuteRun(benchmark::State& state) {
    PlayedStage stage(true);
    for (int frame = 0; frame < kFiveMinutes; ++frame) {
        stage.frame();
    }
    const platform::Replay replay = stage.recorder()->replay();
    timeWriting(state, replay);
    state.counters["events"] = static_cast<double>(replay.events.size());
}
BENCHMARK(BM_WriteFiveMinuteRun)->Unit(benchmark::kMillisecond);

// A frame of a microphone that takes a sound which changes every frame:
// the samples arrive (as a device's would), the level of the frame is
// heard and recorded, the step moves the heard recording on. Less the
// arrival alone (BM_MicrophoneSamplesArrive), this is what recording the
// microphone costs a frame.
std::vector<float> soundOfFrame(int frame) {
    std::vector<float> samples(1102);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        samples[index] = static_cast<float>((frame * 7 + static_cast<int>(index)) % 200) / 200.0f - 0.5f;
    }
    return samples;
}

void BM_MicrophoneSamplesArrive(benchmark::State& state) {
    platform::ScriptedMicrophone device;
    device.start("Simulated microphone", true, 999, 44100);
    const std::vector<float> sound = soundOfFrame(1);
    for (auto _ : state) {
        device.feed(sound);
    }
}
BENCHMARK(BM_MicrophoneSamplesArrive);

void BM_MicrophoneFrameHeardAndRecorded(benchmark::State& state) {
    platform::ScriptedMicrophone device;
    platform::ReplayRecorder recorder{platform::ReplayStart{}};
    platform::FrameLevelMicrophone heard(device, [&recorder](float amplitude) {
        recorder.record(platform::input_event::MicLevel{amplitude});
    });
    heard.start("Simulated microphone", true, 999, 44100);
    const std::vector<float> sound = soundOfFrame(1);
    for (auto _ : state) {
        if (recorder.full()) {  // a full recorder keeps nothing: measure one that records
            state.PauseTiming();
            recorder = platform::ReplayRecorder{platform::ReplayStart{}};
            state.ResumeTiming();
        }
        device.feed(sound);
        heard.beforeStep();
        heard.afterStep(platform::kReplayStepSeconds);
        recorder.stepped();
    }
}
BENCHMARK(BM_MicrophoneFrameHeardAndRecorded);

void BM_WriteFiveMinutesOfMicrophone(benchmark::State& state) {
    platform::ReplayRecorder recorder{platform::ReplayStart{}};
    for (int frame = 0; frame < kFiveMinutes; ++frame) {
        recorder.record(platform::input_event::MicLevel{static_cast<float>(frame % 977) / 977.0f});
        recorder.stepped();
    }
    const platform::Replay replay = recorder.replay();
    timeWriting(state, replay);
}
BENCHMARK(BM_WriteFiveMinutesOfMicrophone)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
