#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace platform {

/// A microphone whose level an input script or a replay sets, frame by
/// frame (a host that records the level of a real one plays it too). It keeps the write
/// position of a looping recording as a real one would, but holds only the
/// newest samples, and a steady level as one value: a frame of steady sound
/// or of silence costs no work per sample, and reading the level copies or
/// fills whole blocks of a ring.
class ScriptedMicrophone final : public engine::Microphone {
public:
    std::vector<std::string> devices() const override { return devices_; }
    engine::ClipId start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) override;
    void end(const std::string& device) override;
    int position(const std::string& device) const override;
    bool getData(const engine::ClipId& clip, std::span<float> samples, int offset) const override;
    /// The steady level, when all those samples came after it took over.
    std::optional<float> steadyLevel(const engine::ClipId& clip, int offset, int count) const override;

    void setDevices(std::vector<std::string> devices) { devices_ = std::move(devices); }
    /// From now on every recorded sample has this value (a peak level of
    /// `amplitude` squared).
    void setAmplitude(float amplitude);
    /// Samples that arrive before the steady level takes over again; they
    /// become the most recent samples of the recording.
    void feed(const std::vector<float>& samples);
    /// Moves the recording on by one frame's time.
    void advance(double seconds);
    bool recording() const { return recording_; }

    /// The newest samples kept; older ones read as silence.
    static constexpr std::int64_t kKeptSamples = 8192;

private:
    // Samples are numbered by when they arrived since the start (`arrived_`
    // so far). Those before `steadyFrom_` that are still kept sit in the
    // ring at their number modulo its size; those from it on all equal
    // `amplitude_` and are not stored.
    void writeSteadyIntoRing();
    void fillFromArrival(std::span<float> out, std::int64_t firstArrival) const;
    std::int64_t keptFrom() const;

    std::vector<std::string> devices_{"Simulated microphone"};
    std::string device_;
    std::string clipName_;  // of the recording on device_
    bool recording_ = false;
    bool loop_ = true;
    std::int64_t lengthSamples_ = 0;
    int sampleRate_ = 44100;
    double positionExact_ = 0.0;
    std::int64_t written_ = 0;  // the write position before wrapping; held at the length when not looping
    std::int64_t arrived_ = 0;  // samples that arrived since the start
    std::int64_t steadyFrom_ = 0;
    float amplitude_ = 0.0f;
    std::array<float, kKeptSamples> ring_{};
};

}  // namespace platform
