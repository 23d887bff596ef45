#pragma once

// The headless host's platform services: deterministic stand-ins that keep
// what the game can observe (a log, an audio clock, a microphone,
// permissions, the date) without any device.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace headless {

/// Keeps every log line, for the simulator's summary and for tests.
class RecordingLog final : public engine::Log {
public:
    void write(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
};

/// Audio with a simulated clock: a started source "is playing" until its
/// clip's length has passed in game time (looping clips play until stopped).
class SimulatedAudio final : public engine::AudioOutput {
public:
    int createVoice() override;
    void releaseVoice(int voice) override;
    void play(int voice, const engine::ClipId& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

    /// Moves the clock on by one frame's time.
    void advance(double seconds);
    /// The clip each playing voice plays, by voice.
    std::map<int, std::string> playingClips() const;
    /// Every play request so far (clip names), for tests.
    const std::vector<std::string>& started() const { return started_; }

private:
    struct Voice {
        std::string clip;
        bool playing = false;
        bool loop = false;
        double secondsLeft = 0.0;
    };
    std::map<int, Voice> voices_;
    std::vector<std::string> started_;
    int nextVoice_ = 1;
};

/// A microphone whose level the input script sets. It keeps the write
/// position of a looping recording as a real one would, but stores only the
/// samples fed since the last frame plus a steady level, never the whole clip.
class FakeMicrophone final : public engine::Microphone {
public:
    std::vector<std::string> devices() const override { return devices_; }
    engine::ClipId start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) override;
    void end(const std::string& device) override;
    int position(const std::string& device) const override;
    bool getData(const engine::ClipId& clip, std::span<float> samples, int offset) const override;

    void setDevices(std::vector<std::string> devices) { devices_ = std::move(devices); }
    /// From now on every recorded sample has this value (a peak level of
    /// `amplitude` squared).
    void setAmplitude(float amplitude) { amplitude_ = amplitude; }
    /// Samples that arrive before the steady level takes over again; they
    /// become the most recent samples of the recording.
    void feed(std::vector<float> samples);
    /// Moves the recording on by one frame's time.
    void advance(double seconds);
    bool recording() const { return recording_; }

private:
    std::vector<std::string> devices_{"Simulated microphone"};
    std::string device_;
    bool recording_ = false;
    bool loop_ = true;
    std::int64_t lengthSamples_ = 0;
    int sampleRate_ = 44100;
    double positionExact_ = 0.0;
    std::int64_t written_ = 0;       // samples written since the start
    std::vector<float> recent_;      // the last samples written, newest last
    float amplitude_ = 0.0f;
};

/// Every permission is granted unless the test refuses it; requests are kept.
class FakePermissions final : public engine::Permissions {
public:
    bool has(std::string_view permission) const override { return granted_.count(std::string(permission)) > 0; }
    void request(std::string_view permission) override;
    void setGrantOnRequest(bool grant) { grantOnRequest_ = grant; }
    void grant(std::string permission) { granted_.insert(std::move(permission)); }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::set<std::string> granted_;
    std::vector<std::string> requests_;
    bool grantOnRequest_ = true;
};

class FixedSystemInfo final : public engine::SystemInfo {
public:
    std::string operatingSystem() const override { return "Headless"; }
    std::string localTimestamp() const override { return "20260101_120000"; }
};

/// Keeps every capture request; a headless run draws no frame to save.
class RecordingCapture final : public engine::ScreenCapture {
public:
    void capture(const std::filesystem::path& file) override { requests_.push_back(file); }
    const std::vector<std::filesystem::path>& requests() const { return requests_; }

private:
    std::vector<std::filesystem::path> requests_;
};

}  // namespace headless
