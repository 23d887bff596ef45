#pragma once

#include <array>
#include <cstddef>

#include "engine/AssetIds.h"
#include "engine/Fields.h"
#include "engine/NamedComponent.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the five sound effects. Shots, deaths and hits each have a pool of
/// ten sources so bursts overlap; the point and button sounds have one source
/// each. A request finding every source of its pool busy is dropped. Nothing
/// plays unless the stored "SOUND" is exactly 1.
class SoundPlayerScript : public engine::NamedComponent<"SoundPlayerScript"> {
public:
    void describe(engine::Fields& fields) override;

    /// Adds the 32 sources to this object, once.
    void Start() override;

    void PlaySoundAttack();
    void PlaySoundDead();
    void PlaySoundHit();
    void PlaySoundOrb();
    void PlaySoundButton();

    static constexpr std::size_t kPoolSize = 10;

    engine::ClipId audioSOUND_ATTACK;
    engine::ClipId audioSOUND_DEAD;
    engine::ClipId audioSOUND_HIT;
    engine::ClipId audioSOUND_ORB;
    engine::ClipId audioSOUND_BUTTON;

private:
    using Pool = std::array<engine::AudioSource*, kPoolSize>;

    static constexpr float kAttackVolume = 0.025f;
    static constexpr float kHitVolume = 0.25f;

    bool isSoundOn() const;
    /// Plays on the first source of the pool that is free; a negative volume
    /// keeps the source's own.
    static void playOnFreeSource(const Pool& pool, const engine::ClipId& clip, float volume);
    static void playIfFree(engine::AudioSource* source, const engine::ClipId& clip);

    // Owned by this object's audio source list, which outlives the component.
    Pool m_audioSoundAttacks{};
    Pool m_audioSoundDeads{};
    Pool m_audioSoundHits{};
    engine::AudioSource* m_audioSoundOrb = nullptr;
    engine::AudioSource* m_audioSoundButton = nullptr;
};

}  // namespace game
