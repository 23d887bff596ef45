#pragma once

// The headless host's platform services: deterministic stand-ins that keep
// what the game can observe (a log, an audio clock, a microphone,
// permissions, the date) without any device.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services.h"
#include "platform/common/ScriptedMicrophone.h"

namespace headless {

/// Keeps every log line, for the simulator's summary and for tests.
class RecordingLog final : public engine::Log {
public:
    void write(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }
    /// The lines written since the last take, which leaves none behind (a
    /// long run keeps them once, in its summary).
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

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
        bool counted = false;  // in counted_
    };
    std::map<int, Voice> voices_;
    // The voices that may be playing a clip that ends: only these are
    // counted down each frame (a voice id is never given twice).
    std::vector<int> counted_;
    std::vector<std::string> started_;
    int nextVoice_ = 1;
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

}  // namespace headless
