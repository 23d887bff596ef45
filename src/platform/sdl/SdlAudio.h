#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "platform/sdl/ClipBank.h"

namespace desktop {

/// The engine's audio output through SDL_mixer: every voice is one mixer
/// channel, "is playing" asks the channel. Without a sound device it falls
/// back to SDL's dummy driver (one log line), so the game runs on.
class SdlAudio final : public engine::AudioOutput {
public:
    /// Opens the audio device. The log is used for the object's whole life.
    explicit SdlAudio(engine::Log& log, int channels = 64);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    int createVoice() override;
    void releaseVoice(int voice) override;
    void play(int voice, const engine::ClipId& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

    /// Converts these clips now rather than on their first play.
    void preload(const std::vector<std::string>& clips);
    /// Holds every channel where it is (the game is in the background).
    void setPaused(bool paused);
    /// Lets only these voices go on (a replay's, while the player's hold).
    void resume(const std::set<int>& voices);
    bool isPaused(int voice) const;
    bool isOpen() const { return open_; }
    /// The SDL audio driver in use ("pulseaudio", "dummy", "disk", ...).
    std::string driver() const;

private:
    bool openDevice();
    bool validVoice(int voice) const;

    engine::Log& log_;
    bool open_ = false;
    bool choseDummy_ = false;  // the dummy driver was forced for want of a device
    int channels_ = 0;
    std::vector<int> freeVoices_;
    int nextVoice_ = 0;
    std::unique_ptr<ClipBank> clips_;
};

}  // namespace desktop
