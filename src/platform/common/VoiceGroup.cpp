/*
 * Passes calls on to a shared mixer, keeping the ids it created in voices_ and ignoring calls for
 * other ids.
 */
#include "platform/common/VoiceGroup.h"

namespace platform {

VoiceGroup::~VoiceGroup() {
    for (const int voice : voices_) {
        mixer_.stop(voice);
        mixer_.releaseVoice(voice);
    }
}

int VoiceGroup::createVoice() {
    const int voice = mixer_.createVoice();
    voices_.insert(voice);
    return voice;
}

void VoiceGroup::releaseVoice(int voice) {
    // Erasing first means a second release finds nothing, and the destructor no longer sees this
    // voice.
    if (voices_.erase(voice) > 0) {
        mixer_.releaseVoice(voice);
    }
}

void VoiceGroup::play(int voice, const engine::ClipId& clip, float volume, bool loop) {
    if (owns(voice)) {
        mixer_.play(voice, clip, volume, loop);
    }
}

void VoiceGroup::stop(int voice) {
    if (owns(voice)) {
        mixer_.stop(voice);
    }
}

bool VoiceGroup::isPlaying(int voice) const { return owns(voice) && mixer_.isPlaying(voice); }

}  // namespace platform
