#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/AssetIds.h"
#include "engine/NamedComponent.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Turns the microphone into a loudness level 0..1 (the square of the peak
/// sample of the latest window), published every frame in
/// MICROPHONE_LOUDNESS. It records whenever it is enabled and the application
/// has the focus; whether the players listen is the "MICROPHONE" switch's
/// business, not this component's.
class MicrophoneInput : public engine::NamedComponent<"MicrophoneInput"> {
public:
    void describe(engine::Fields& fields) override;

    /// The latest level, shared by the whole program; only this component writes it.
    static inline float MICROPHONE_LOUDNESS = 0.0f;

    /// Whether the latest start opened a recording (false: no microphone
    /// could be opened, and the level stays 0).
    bool isRecording() const { return static_cast<bool>(CLIP_RECORD); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;

private:
    void InitMicrophone();
    void StopMicrophone();
    float LevelMax();
    static float loudestSquare(std::span<const float> samples);

    static constexpr int kRecordSeconds = 999;
    static constexpr int kSampleRate = 44100;
    static constexpr std::int64_t kClipSamples = std::int64_t{kRecordSeconds} * kSampleRate;

    std::string MICROPHONE_DEVICE;            // empty until the first recording picks one
    engine::AudioSource* CLIP_SOURCE = nullptr;  // owned by this component's object
    engine::ClipId CLIP_RECORD;
    int SAMPLE_WINDOW = 128;
    bool IS_INITIALIZED = false;
    std::vector<float> windowSamples;  // the latest window, kept so no frame allocates
};

}  // namespace game
