#pragma once

#include <set>

#include "engine/Services.h"

namespace platform {

/// The voices a second world makes on a host's mixer (a replay being
/// watched): each call goes to the mixer, and the voices still held are
/// released when the group goes, so the host's own world gets the mixer
/// back as it was.
class VoiceGroup final : public engine::AudioOutput {
public:
    explicit VoiceGroup(engine::AudioOutput& mixer) : mixer_(mixer) {}
    ~VoiceGroup() override;
    VoiceGroup(const VoiceGroup&) = delete;
    VoiceGroup& operator=(const VoiceGroup&) = delete;

    int createVoice() override;
    void releaseVoice(int voice) override;
    void play(int voice, const engine::ClipId& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

    /// The voices the group holds now.
    const std::set<int>& voices() const { return voices_; }

private:
    /// Only the group's own voices; another world's are left alone.
    bool owns(int voice) const { return voices_.contains(voice); }

    engine::AudioOutput& mixer_;
    std::set<int> voices_;
};

}  // namespace platform
