#include "player/MicrophoneInput.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void MicrophoneInput::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, MICROPHONE_DEVICE);
    // CLIP_SOURCE is found on the object at run time; no scene sets it.
    GAPWING_FIELDS(fields, CLIP_RECORD, SAMPLE_WINDOW, IS_INITIALIZED);
}

void MicrophoneInput::OnEnable() {
    InitMicrophone();
    IS_INITIALIZED = true;
}

void MicrophoneInput::OnDisable() { StopMicrophone(); }

void MicrophoneInput::OnDestroy() { StopMicrophone(); }

void MicrophoneInput::Update() { MICROPHONE_LOUDNESS = LevelMax(); }

void MicrophoneInput::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        if (!IS_INITIALIZED) {
            InitMicrophone();
            IS_INITIALIZED = true;
        }
        return;
    }
    StopMicrophone();
    IS_INITIALIZED = false;
}

void MicrophoneInput::InitMicrophone() {
    engine::Microphone& microphone = world().microphone();
    if (MICROPHONE_DEVICE.empty()) {
        const std::vector<std::string> devices = microphone.devices();
        if (!devices.empty()) {
            MICROPHONE_DEVICE = devices.front();
        }
    }
    engine::GameObject& self = gameObject();
    CLIP_SOURCE = self.audioSources().empty() ? nullptr : &self.audioSources().front();
    CLIP_RECORD = microphone.start(MICROPHONE_DEVICE, true, kRecordSeconds, kSampleRate);
    if (CLIP_SOURCE != nullptr) {
        CLIP_SOURCE->clip = CLIP_RECORD;  // held only, never played
    }
}

void MicrophoneInput::StopMicrophone() { world().microphone().end(MICROPHONE_DEVICE); }

float MicrophoneInput::LevelMax() {
    // A negative window makes no sense, and one as long as the clip never fits
    // behind the write position; both read as empty without a buffer.
    if (SAMPLE_WINDOW < 0 || SAMPLE_WINDOW >= kClipSamples) {
        return 0.0f;
    }
    // The window ends one sample short of the write position; in 64 bits, as
    // a scene may set the window to INT_MAX.
    const std::int64_t writePosition = world().microphone().position("");
    const std::int64_t start = writePosition - (std::int64_t{SAMPLE_WINDOW} + 1);
    if (start < 0) {
        return 0.0f;
    }
    // A window of one steady level has that level's square, as read sample by sample.
    if (const std::optional<float> steady =
            world().microphone().steadyLevel(CLIP_RECORD, static_cast<int>(start), SAMPLE_WINDOW)) {
        return loudestSquare(std::span<const float>(&*steady, 1));
    }
    windowSamples.resize(static_cast<std::size_t>(SAMPLE_WINDOW));
    if (!world().microphone().getData(CLIP_RECORD, windowSamples, static_cast<int>(start))) {
        return 0.0f;
    }
    return loudestSquare(windowSamples);
}

float MicrophoneInput::loudestSquare(std::span<const float> samples) {
    // Four maxima side by side, so each comparison need not wait for the one
    // before; the largest square is the same in any order (a NaN never wins).
    std::array<float, 4> lanes{};
    std::size_t index = 0;
    for (; index + lanes.size() <= samples.size(); index += lanes.size()) {
        for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
            const float sample = samples[index + lane];
            lanes[lane] = std::max(lanes[lane], sample * sample);
        }
    }
    for (; index < samples.size(); ++index) {
        lanes[0] = std::max(lanes[0], samples[index] * samples[index]);
    }
    return std::max(std::max(lanes[0], lanes[1]), std::max(lanes[2], lanes[3]));
}

}  // namespace game
