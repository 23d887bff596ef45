/*
 * Converts clips to the mixer's format on first request and keeps the results by name. Each chunk
 * borrows the samples of its entry, so the two have to live and go together.
 */
#include "platform/sdl/ClipBank.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

#include "assets/Assets.h"

namespace desktop {

ClipBank::~ClipBank() {
    // Runs before clips_ is destroyed, so the samples are still there while their chunks are
    // freed.
    for (auto& [name, entry] : clips_) {
        if (entry->chunk != nullptr) {
            Mix_FreeChunk(entry->chunk);
        }
    }
}

Mix_Chunk* ClipBank::get(std::string_view name) {
    auto found = clips_.find(name);
    if (found == clips_.end()) {
        // An entry without a chunk is stored too, so a clip that gave nullptr is not converted
        // again.
        found = clips_.emplace(std::string(name), convert(name)).first;
    }
    return found->second->chunk;
}

std::unique_ptr<ClipBank::Entry> ClipBank::convert(std::string_view name) const {
    auto entry = std::make_unique<Entry>();
    assets::SoundData sound = assets::makeClip(name);
    if (sound.samples.empty()) {
        return entry;
    }
    for (float& sample : sound.samples) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, 1, sound.sampleRate, format_.format,
                                                 static_cast<Uint8>(format_.channels), format_.frequency);
    if (stream == nullptr) {
        return entry;
    }
    SDL_AudioStreamPut(stream, sound.samples.data(), static_cast<int>(sound.samples.size() * sizeof(float)));
    // Pushes out samples the converter still holds back, so the size asked for next includes the
    // clip's end.
    SDL_AudioStreamFlush(stream);
    entry->pcm.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
    const int got = SDL_AudioStreamGet(stream, entry->pcm.data(), static_cast<int>(entry->pcm.size()));
    SDL_FreeAudioStream(stream);
    // SDL returns -1 on failure; that becomes an empty buffer and no chunk.
    entry->pcm.resize(static_cast<std::size_t>(std::max(got, 0)));
    if (!entry->pcm.empty()) {
        entry->chunk = Mix_QuickLoad_RAW(entry->pcm.data(), static_cast<Uint32>(entry->pcm.size()));
    }
    return entry;
}

}  // namespace desktop
