/*
 * Simulates audio playback and permission requests without a device. Voices are entries in a map
 * that play fills, advance runs down by game time and stop or releaseVoice ends; no sound is made.
 * Both services also record what was asked of them, so a run can be checked afterwards.
 */
#include "platform/headless/HeadlessServices.h"

#include <algorithm>
#include <cmath>

#include "assets/Assets.h"

namespace headless {

// --- SimulatedAudio ---

int SimulatedAudio::createVoice() {
    // Numbers are not reused, so a released voice's number can't reach a newer voice.
    const int voice = nextVoice_++;
    voices_[voice] = Voice{};
    return voice;
}

void SimulatedAudio::releaseVoice(int voice) { voices_.erase(voice); }

void SimulatedAudio::play(int voice, const engine::ClipId& clip, float volume, bool loop) {
    (void)volume;
    const auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return;
    }
    const double seconds = assets::clipSeconds(clip.name);
    // Replaces whatever the voice was playing, from the full length. A clip without a positive
    // length counts as playing only when looped, yet its name is still recorded below.
    found->second = Voice{clip.name, seconds > 0.0 || loop, loop, seconds};
    started_.push_back(clip.name);
}

void SimulatedAudio::stop(int voice) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second.playing = false;
    }
}

bool SimulatedAudio::isPlaying(int voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && found->second.playing;
}

void SimulatedAudio::advance(double seconds) {
    for (auto& [id, voice] : voices_) {
        if (!voice.playing || voice.loop) {
            continue;
        }
        voice.secondsLeft -= seconds;
        // The tolerance absorbs rounding from repeated subtraction: a 0.1 s clip stepped by 0.025
        // s should end on the fourth step, not on a fifth because of a tiny remainder.
        if (voice.secondsLeft <= 1e-9) {
            voice.playing = false;
        }
    }
}

std::map<int, std::string> SimulatedAudio::playingClips() const {
    std::map<int, std::string> playing;
    for (const auto& [id, voice] : voices_) {
        if (voice.playing) {
            playing[id] = voice.clip;
        }
    }
    return playing;
}

// --- FakePermissions ---

void FakePermissions::request(std::string_view permission) {
    // Recorded whether or not it is granted, repeats included. A refusal takes back nothing
    // granted earlier.
    requests_.emplace_back(permission);
    if (grantOnRequest_) {
        granted_.insert(std::string(permission));
    }
}

}  // namespace headless
