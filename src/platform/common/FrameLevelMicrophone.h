#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "platform/common/ScriptedMicrophone.h"

namespace platform {

/// A real microphone heard one frame at a time, so that a recorded run plays
/// again exactly: the game reads a steady level that changes only between
/// steps, the loudest sample the real one took in the frame before, and
/// each new level is told to `heard` (the recording) before the step that
/// reads it. A replay sets the same levels on a ScriptedMicrophone.
class FrameLevelMicrophone final : public engine::Microphone {
public:
    /// `live` is used for the object's whole life.
    FrameLevelMicrophone(engine::Microphone& live, std::function<void(float amplitude)> heard);

    std::vector<std::string> devices() const override { return live_.devices(); }
    /// Starts the real one; without it (switched off, no device, no
    /// permission) there is nothing to read, as there would be without this.
    engine::ClipId start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) override;
    void end(const std::string& device) override;
    int position(const std::string& device) const override { return heard_.position(device); }
    bool getData(const engine::ClipId& clip, std::span<float> samples, int offset) const override {
        return heard_.getData(clip, samples, offset);
    }
    std::optional<float> steadyLevel(const engine::ClipId& clip, int offset, int count) const override {
        return heard_.steadyLevel(clip, offset, count);
    }

    /// Before a step: the level the real microphone heard since the last one.
    void beforeStep();
    /// After a step of `seconds`.
    void afterStep(double seconds) { heard_.advance(seconds); }

    /// At most this many of the newest samples are looked at per frame.
    static constexpr int kSamplesReadPerFrame = 4096;

private:
    float loudestSinceLastStep();

    engine::Microphone& live_;
    std::function<void(float)> tell_;
    ScriptedMicrophone heard_;
    std::string device_;
    engine::ClipId liveClip_;
    std::int64_t liveLength_ = 0;
    int lastPosition_ = 0;
    float level_ = 0.0f;
    std::vector<float> samples_;
};

}  // namespace platform
