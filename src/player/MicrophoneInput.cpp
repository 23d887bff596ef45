#include "player/MicrophoneInput.h"

#include <algorithm>
#include <vector>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void MicrophoneInput::describe(engine::Fields& fields) {
    fields.add("MICROPHONE_DEVICE", MICROPHONE_DEVICE);
    // CLIP_SOURCE is found on the object at run time; no scene sets it.
    fields.add("CLIP_RECORD", CLIP_RECORD);
    fields.add("SAMPLE_WINDOW", SAMPLE_WINDOW);
    fields.add("IS_INITIALIZED", IS_INITIALIZED);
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
    // A negative window would make no sense as a buffer size; it reads as empty.
    std::vector<float> window(static_cast<std::size_t>(std::max(0, SAMPLE_WINDOW)), 0.0f);
    const int writePosition = world().microphone().position("");
    const int start = writePosition - (SAMPLE_WINDOW + 1);
    if (start < 0) {
        return 0.0f;
    }
    if (!world().microphone().getData(CLIP_RECORD, window, start)) {
        return 0.0f;
    }
    float level = 0.0f;
    for (const float sample : window) {
        level = std::max(level, sample * sample);
    }
    return level;
}

}  // namespace game
