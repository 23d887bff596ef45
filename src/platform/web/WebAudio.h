#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace web {

/// The engine's audio output through Web Audio: every voice is a gain node
/// that plays one buffer at a time; the game's clips are synthesised here and
/// handed to the page once. Browsers hold sound until the player first
/// touches the page: until then one-shot sounds are dropped and loops wait.
/// Without Web Audio the game runs silent, said in one log line.
class WebAudio final : public engine::AudioOutput {
public:
    /// Told the name of each clip the game plays, sound or no sound.
    using PlayedClip = std::function<void(const std::string&)>;

    /// The log is used for the object's whole life.
    WebAudio(engine::Log& log, PlayedClip played);
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    int createVoice() override;
    void releaseVoice(int voice) override;
    void play(int voice, const engine::ClipId& clip, float volume, bool loop) override;
    void stop(int voice) override;
    bool isPlaying(int voice) const override;

    /// Synthesises these clips now rather than on their first play.
    void preload(const std::vector<std::string>& clips);
    /// Holds every voice where it is (the page is hidden).
    void setPaused(bool paused);
    bool isOpen() const { return open_; }

private:
    void defineClip(const std::string& name);

    PlayedClip played_;
    bool open_ = false;
    int nextVoice_ = 1;
    std::set<std::string> defined_;
};

}  // namespace web
