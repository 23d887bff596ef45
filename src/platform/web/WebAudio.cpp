/*
 * Numbers the voices and passes their operations on to the page's audio object, which makes the
 * sound. Playing a clip first reports its name to the callback, then hands the page the clip's
 * samples if it has not had them yet, and only then starts the voice, since the page is told to
 * play by name.
 */
#include "platform/web/WebAudio.h"

#include <algorithm>

#include <emscripten.h>

#include "assets/Assets.h"

namespace web {

namespace {

// clang-format off
EM_JS(int, jsAudioOpen, (), { return Module.webHost.audio.open() ? 1 : 0; });
// The shift turns a byte address into an index of 4-byte floats. slice copies the samples out of
// the heap, which matters because defineClip frees its buffer on return.
EM_JS(void, jsAudioDefineClip, (const char* name, const float* samples, int count, int sampleRate), {
    Module.webHost.audio.defineClip(UTF8ToString(name), HEAPF32.slice(samples >> 2, (samples >> 2) + count), sampleRate);
});
EM_JS(void, jsAudioCreateVoice, (int voice), { Module.webHost.audio.createVoice(voice); });
EM_JS(void, jsAudioReleaseVoice, (int voice), { Module.webHost.audio.releaseVoice(voice); });
EM_JS(void, jsAudioPlay, (int voice, const char* clip, float volume, int loop), {
    Module.webHost.audio.play(voice, UTF8ToString(clip), volume, loop !== 0);
});
EM_JS(void, jsAudioStop, (int voice), { Module.webHost.audio.stop(voice); });
EM_JS(int, jsAudioIsPlaying, (int voice), { return Module.webHost.audio.isPlaying(voice) ? 1 : 0; });
EM_JS(void, jsAudioSetHidden, (int hidden), { Module.webHost.audio.setHidden(hidden !== 0); });
// clang-format on

}  // namespace

// open_ is set once, here; while it is false, play and defineClip send nothing to the page.
WebAudio::WebAudio(engine::Log& log, PlayedClip played) : played_(std::move(played)), open_(jsAudioOpen() != 0) {
    if (!open_) {
        log.write("Audio: this browser has no Web Audio; playing without sound");
    }
}

int WebAudio::createVoice() {
    const int voice = nextVoice_++;
    jsAudioCreateVoice(voice);
    return voice;
}

void WebAudio::releaseVoice(int voice) { jsAudioReleaseVoice(voice); }

void WebAudio::play(int voice, const engine::ClipId& clip, float volume, bool loop) {
    // Reported before the check of open_, so the buzz tied to a clip still comes when there is no
    // sound.
    if (clip && played_) {
        played_(clip.name);
    }
    if (!open_ || !clip) {
        return;
    }
    defineClip(clip.name);
    jsAudioPlay(voice, clip.name.c_str(), std::clamp(volume, 0.0f, 1.0f), loop ? 1 : 0);
}

void WebAudio::stop(int voice) { jsAudioStop(voice); }

bool WebAudio::isPlaying(int voice) const { return jsAudioIsPlaying(voice) != 0; }

void WebAudio::preload(const std::vector<std::string>& clips) {
    for (const std::string& clip : clips) {
        defineClip(clip);
    }
}

void WebAudio::setPaused(bool paused) { jsAudioSetHidden(paused ? 1 : 0); }

void WebAudio::defineClip(const std::string& name) {
    // insert both tests and marks the name, so a clip is synthesised once however often it is
    // preloaded or played.
    if (!open_ || !defined_.insert(name).second) {
        return;
    }
    assets::SoundData sound = assets::makeClip(name);
    for (float& sample : sound.samples) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    jsAudioDefineClip(name.c_str(), sound.samples.data(), static_cast<int>(sound.samples.size()), sound.sampleRate);
}

}  // namespace web
