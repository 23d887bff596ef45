/*
 * Ties a voice of the audio output to the source's lifetime: created with it, released with it, so
 * the output must outlive it.
 */
#include "engine/Parts.h"

#include "engine/Services.h"

namespace engine {

AudioSource::AudioSource(AudioOutput& output) : output_(output), voice_(output.createVoice()) {}

AudioSource::~AudioSource() { output_.releaseVoice(voice_); }

void AudioSource::play() { output_.play(voice_, clip, volume, loop); }
void AudioSource::stop() { output_.stop(voice_); }
bool AudioSource::isPlaying() const { return output_.isPlaying(voice_); }

}  // namespace engine
