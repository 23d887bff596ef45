/*
 * Starts music through playTrack, which checks the stored sound switch, sets up the track's source
 * and records its code. The sources exist only after Start; until then the play calls do nothing
 * and the isPlay queries answer false. The tracks do not silence each other, so a caller changing
 * from one to another has to call StopMusic first, or both are heard.
 */
#include "presentation/MusicPlayerScript.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"

namespace game {

void MusicPlayerScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, audioMUSIC_TITLE, audioMUSIC_PLAY, audioMUSIC_OVER, intCurrentMusic);
    // No code chooses the track this way; scene controls may.
    fields.handler("setCurrentMusic", *this, &MusicPlayerScript::setCurrentMusic);
}

void MusicPlayerScript::Start() {
    // These pointers are kept while further sources are added, so addAudioSource must not move the
    // sources it made earlier.
    m_audioMusicTitle = &gameObject().addAudioSource();
    m_audioMusicPlay = &gameObject().addAudioSource();
    m_audioMusicOver = &gameObject().addAudioSource();
    // A code set before Start, through the field or setCurrentMusic, is replaced here by the
    // title.
    intCurrentMusic = kMusicTitle;
}

void MusicPlayerScript::PlayMusicTitle() {
    playTrack(m_audioMusicTitle, audioMUSIC_TITLE, kMusicTitle);
}

void MusicPlayerScript::PlayMusicPlay() {
    playTrack(m_audioMusicPlay, audioMUSIC_PLAY, kMusicPlay);
}

void MusicPlayerScript::PlayMusicOver() {
    playTrack(m_audioMusicOver, audioMUSIC_OVER, kMusicOver);
}

void MusicPlayerScript::StopMusic() {
    for (engine::AudioSource* source : {m_audioMusicTitle, m_audioMusicPlay, m_audioMusicOver}) {
        if (isPlaying(source)) {
            source->stop();
        }
    }
}

bool MusicPlayerScript::isPlayMusicTitle() const {
    return isPlaying(m_audioMusicTitle);
}

bool MusicPlayerScript::isPlayMusicPlay() const {
    return isPlaying(m_audioMusicPlay);
}

bool MusicPlayerScript::isPlayMusicOver() const {
    return isPlaying(m_audioMusicOver);
}

void MusicPlayerScript::setCurrentMusic(int intMusic) {
    intCurrentMusic = intMusic;
}

void MusicPlayerScript::PlayCurrentMusic() {
    if (!isSoundOn()) {
        return;
    }
    switch (intCurrentMusic) {
        case kMusicTitle:
            PlayMusicTitle();
            break;
        case kMusicPlay:
            PlayMusicPlay();
            break;
        case kMusicOver:
            PlayMusicOver();
            break;
        default:
            break;
    }
}

bool MusicPlayerScript::isSoundOn() const {
    return world().settings().getInt(keys::kSound) == keys::kSwitchOn;
}

// The current track changes only when playback is really started. If the title is current and
// sound is off, PlayMusicOver leaves it so, and PlayCurrentMusic plays the title once sound is on
// again.
void MusicPlayerScript::playTrack(engine::AudioSource* source, const engine::ClipId& clip, int intMusic) {
    // Before Start there is no source to play on.
    if (!isSoundOn() || source == nullptr) {
        return;
    }
    if (source->isPlaying()) {
        source->stop();
    }
    source->clip = clip;
    source->loop = true;
    source->volume = kMusicVolume;
    source->play();
    intCurrentMusic = intMusic;
}

bool MusicPlayerScript::isPlaying(const engine::AudioSource* source) {
    return source != nullptr && source->isPlaying();
}

}  // namespace game
