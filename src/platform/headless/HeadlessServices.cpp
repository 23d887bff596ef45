/*
 * Gives each simulated voice a playing state that runs out with game time, and answers permission
 * checks from a set of granted names. play() fixes how many seconds a voice has left, advance()
 * uses them up, and isPlaying() and playingClips() only read the outcome. Time passes for a voice
 * only inside advance(). The counted flag of a voice mirrors its place in counted_, so the two
 * must change together.
 */
#include "platform/headless/HeadlessServices.h"

#include <algorithm>
#include <cmath>

#include "assets/Assets.h"

namespace headless {

// --- SimulatedAudio ---

int SimulatedAudio::createVoice() {
    const int voice = nextVoice_++;
    voices_[voice] = Voice{};
    return voice;
}

// An id may linger in counted_ after this; the next advance() finds no voice for it and drops it.
void SimulatedAudio::releaseVoice(int voice) { voices_.erase(voice); }

void SimulatedAudio::play(int voice, const engine::ClipId& clip, float volume, bool loop) {
    (void)volume;
    const auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return;
    }
    const double seconds = assets::clipSeconds(clip.name);
    // The whole Voice is replaced below, but its id may still be in counted_ from an earlier clip.
    // Losing the flag would list the id twice and use up its time twice per frame.
    const bool counted = found->second.counted;
    // A clip of zero length never counts as playing unless it loops.
    found->second = Voice{clip.name, seconds > 0.0 || loop, loop, seconds, counted};
    if (found->second.playing && !loop && !counted) {
        found->second.counted = true;
        counted_.push_back(voice);
    }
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
    std::erase_if(counted_, [&](int id) {
        const auto found = voices_.find(id);
        if (found == voices_.end()) {
            return true;  // released
        }
        Voice& voice = found->second;
        if (voice.playing && !voice.loop) {
            voice.secondsLeft -= seconds;
            // The small margin absorbs rounding: a 0.05 s clip stepped by 0.025 s ends on the
            // second call, even if a tiny remainder is left.
            voice.playing = voice.secondsLeft > 1e-9;
        }
        // A voice that was stopped, or restarted with a looping clip, leaves the list here too.
        voice.counted = voice.playing && !voice.loop;
        return !voice.counted;
    });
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
    requests_.emplace_back(permission);
    if (grantOnRequest_) {
        granted_.insert(std::string(permission));
    }
}

}  // namespace headless
