/*
 * Plays sounds on mixer channels whose numbers are the voice numbers themselves. The constructor
 * opens a device, real or dummy, and then builds the clip bank for the format the mixer reports;
 * play() fetches its sound from that bank. Voice numbers are handed out, freed and reused here,
 * and the channel count grows with them. If even the dummy driver fails, clips_ stays null and the
 * calls that would reach the mixer return early.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_mixer.h>

namespace desktop {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

// 16-bit output: the mixer clamps it, whereas float output lets loud
// overlapping effects run past full scale.
bool openMixer() {
    // When only the second call fails, the audio subsystem stays initialised; openDevice() quits
    // it before it tries again or gives up.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkSize, nullptr, 0) == 0;
}

bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether any sound server or sound card could answer. Without one, SDL's
// ALSA driver would still be tried and ALSA fill the terminal with errors
// before it fails; going to the dummy driver at once says the same in one
// line. A driver named in SDL_AUDIODRIVER is always tried.
bool soundDevicePossible() {
    if (envSet("SDL_AUDIODRIVER") || envSet("PULSE_SERVER") || std::filesystem::exists("/dev/snd")) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    const std::filesystem::path runtimeDir(runtime);
    return std::filesystem::exists(runtimeDir / "pulse" / "native") || std::filesystem::exists(runtimeDir / "pipewire-0");
}

}  // namespace

// At least one channel, because createVoice() grows the count by doubling and 0 would stay 0.
SdlAudio::SdlAudio(engine::Log& log, int channels) : log_(log), channels_(std::max(channels, 1)) {
    open_ = openDevice();
    if (!open_) {
        return;
    }
    Mix_AllocateChannels(channels_);
    MixFormat format;
    int frequency = 0;
    Uint16 sdlFormat = 0;
    int outputChannels = 0;
    Mix_QuerySpec(&frequency, &sdlFormat, &outputChannels);
    format.frequency = frequency;
    format.format = sdlFormat;
    format.channels = outputChannels;
    clips_ = std::make_unique<ClipBank>(format);
}

bool SdlAudio::openDevice() {
    if (!soundDevicePossible()) {
        log_.write("Audio: no sound device, playing through the dummy driver");
    } else if (openMixer()) {
        return true;
    } else {
        log_.write(std::string("Audio: no sound device (") + SDL_GetError() + "), playing through the dummy driver");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // The override priority makes the hint win over SDL_AUDIODRIVER in the environment, which may
    // name the driver that has just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    choseDummy_ = true;
    if (openMixer()) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Channels stop before the clips they read from are freed, and the clips go while the
        // mixer is still open.
        Mix_HaltChannel(-1);
        clips_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (choseDummy_) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the next audio output tries the devices again
    }
}

int SdlAudio::createVoice() {
    if (!freeVoices_.empty()) {
        const int voice = freeVoices_.back();
        freeVoices_.pop_back();
        return voice;
    }
    const int voice = nextVoice_++;
    // Voices 0 to 63 fit the default 64 channels; voice 64 makes it 128. New numbers rise by one,
    // so a single doubling is enough.
    if (open_ && voice >= channels_) {
        channels_ *= 2;
        Mix_AllocateChannels(channels_);
    }
    return voice;
}

void SdlAudio::releaseVoice(int voice) {
    if (voice < 0 || voice >= nextVoice_) {
        return;
    }
    // Stopped first, so that the voice is silent when createVoice() hands it out again.
    stop(voice);
    freeVoices_.push_back(voice);
}

// Also keeps -1 away from the mixer, which would take it as every channel: stop(-1) would silence
// the whole game.
bool SdlAudio::validVoice(int voice) const { return open_ && voice >= 0 && voice < nextVoice_; }

void SdlAudio::play(int voice, const engine::ClipId& clip, float volume, bool loop) {
    if (!validVoice(voice)) {
        return;
    }
    // Comes before the lookup, so the old sound ends even when the new clip is missing.
    Mix_HaltChannel(voice);
    Mix_Chunk* chunk = clip ? clips_->get(clip.name) : nullptr;
    if (chunk == nullptr) {
        return;
    }
    // NaN and infinity become silence. A volume of 0.5 becomes 64 of the mixer's 128 steps.
    const float level = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Mix_Volume(voice, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
    Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SdlAudio::stop(int voice) {
    if (validVoice(voice)) {
        Mix_HaltChannel(voice);
    }
}

// A paused channel still counts as playing.
bool SdlAudio::isPlaying(int voice) const { return validVoice(voice) && Mix_Playing(voice) != 0; }

void SdlAudio::preload(const std::vector<std::string>& clips) {
    if (!open_) {
        return;
    }
    for (const std::string& clip : clips) {
        clips_->get(clip);
    }
}

void SdlAudio::setPaused(bool paused) {
    if (!open_) {
        return;
    }
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void SdlAudio::resume(const std::set<int>& voices) {
    for (const int voice : voices) {
        if (validVoice(voice)) {
            Mix_Resume(voice);
        }
    }
}

bool SdlAudio::isPaused(int voice) const { return validVoice(voice) && Mix_Paused(voice) != 0; }

std::string SdlAudio::driver() const {
    // SDL names no driver while audio is not initialised, and a string must not be built from
    // null.
    const char* name = SDL_GetCurrentAudioDriver();
    return name == nullptr ? std::string() : std::string(name);
}

}  // namespace desktop
