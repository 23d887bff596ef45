/*
 * Maps each play request to an audio source that is not already playing, after checking the stored
 * sound switch. Start has to run first: until then the source pointers are null and requests pass
 * silently. The pooled sounds go through playOnFreeSource, the two single ones through playIfFree.
 */
#include "presentation/SoundPlayerScript.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"

namespace game {

namespace {
// Any negative value would do: playOnFreeSource sets the volume only from 0 upwards.
constexpr float kKeepVolume = -1.0f;
}  // namespace

void SoundPlayerScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, audioSOUND_ATTACK, audioSOUND_DEAD, audioSOUND_HIT, audioSOUND_ORB, audioSOUND_BUTTON);
    // Buttons in the scenes click through this one; the others are called by code.
    fields.handler("PlaySoundButton", *this, &SoundPlayerScript::PlaySoundButton);
}

void SoundPlayerScript::Start() {
    // Created once and reused, so a play request never allocates.
    for (std::size_t slot = 0; slot < kPoolSize; ++slot) {
        m_audioSoundAttacks[slot] = &gameObject().addAudioSource();
        m_audioSoundDeads[slot] = &gameObject().addAudioSource();
        m_audioSoundHits[slot] = &gameObject().addAudioSource();
    }
    m_audioSoundOrb = &gameObject().addAudioSource();
    m_audioSoundButton = &gameObject().addAudioSource();
}

void SoundPlayerScript::PlaySoundAttack() {
    if (isSoundOn()) {
        playOnFreeSource(m_audioSoundAttacks, audioSOUND_ATTACK, kAttackVolume);
    }
}

void SoundPlayerScript::PlaySoundDead() {
    if (isSoundOn()) {
        playOnFreeSource(m_audioSoundDeads, audioSOUND_DEAD, kKeepVolume);
    }
}

void SoundPlayerScript::PlaySoundHit() {
    if (isSoundOn()) {
        playOnFreeSource(m_audioSoundHits, audioSOUND_HIT, kHitVolume);
    }
}

void SoundPlayerScript::PlaySoundOrb() {
    if (isSoundOn()) {
        playIfFree(m_audioSoundOrb, audioSOUND_ORB);
    }
}

void SoundPlayerScript::PlaySoundButton() {
    if (isSoundOn()) {
        playIfFree(m_audioSoundButton, audioSOUND_BUTTON);
    }
}

// Read from the settings on every request, so a changed switch takes effect with the next sound;
// one already playing is not stopped.
bool SoundPlayerScript::isSoundOn() const {
    return world().settings().getInt(keys::kSound) == keys::kSwitchOn;
}

void SoundPlayerScript::playOnFreeSource(const Pool& pool, const engine::ClipId& clip, float volume) {
    // The lowest free slot first; with all ten busy the sound is dropped.
    for (engine::AudioSource* source : pool) {
        // With slots 0 and 1 playing, slot 2 is used. Null slots are skipped in the same way,
        // which covers requests made before Start.
        if (source == nullptr || source->isPlaying()) {
            continue;
        }
        source->clip = clip;
        if (volume >= 0.0f) {
            source->volume = volume;
        }
        source->play();
        // Leaving here keeps one request to one source; going on would start the clip on every
        // free slot.
        return;
    }
}

void SoundPlayerScript::playIfFree(engine::AudioSource* source, const engine::ClipId& clip) {
    if (source == nullptr || source->isPlaying()) {
        return;
    }
    source->clip = clip;
    source->play();
}

}  // namespace game
