#pragma once

#include "engine/AssetIds.h"
#include "engine/Fields.h"
#include "engine/NamedComponent.h"

namespace engine {
class AudioSource;
}

namespace game {

/// Plays the three looping music tracks (title, play, game over), each on its
/// own audio source. Nothing starts unless the stored "SOUND" is exactly 1.
class MusicPlayerScript : public engine::NamedComponent<"MusicPlayerScript"> {
public:
    void describe(engine::Fields& fields) override;

    /// Adds the three sources to this object: title, play, game over.
    void Start() override;

    /// Each restarts its track from the beginning (when sound is on) and
    /// remembers it as the current track; the other sources are left alone.
    void PlayMusicTitle();
    void PlayMusicPlay();
    void PlayMusicOver();
    /// Stops every track that plays; the current track is kept.
    void StopMusic();
    bool isPlayMusicTitle() const;
    bool isPlayMusicPlay() const;
    bool isPlayMusicOver() const;
    /// Only sets the current track (0 title, 1 play, 2 game over).
    void setCurrentMusic(int intMusic);
    /// Restarts the current track when sound is on; other values play nothing.
    void PlayCurrentMusic();

    int getCurrentMusic() const { return intCurrentMusic; }

    /// The track codes, as the current track and a character's MUSIC_TRACK
    /// keep them.
    static constexpr int kMusicTitle = 0;
    static constexpr int kMusicPlay = 1;
    static constexpr int kMusicOver = 2;

    engine::ClipId audioMUSIC_TITLE;
    engine::ClipId audioMUSIC_PLAY;
    engine::ClipId audioMUSIC_OVER;

private:
    static constexpr float kMusicVolume = 0.25f;

    bool isSoundOn() const;
    void playTrack(engine::AudioSource* source, const engine::ClipId& clip, int intMusic);
    static bool isPlaying(const engine::AudioSource* source);

    // Owned by this object's audio source list, which outlives the component.
    engine::AudioSource* m_audioMusicTitle = nullptr;
    engine::AudioSource* m_audioMusicPlay = nullptr;
    engine::AudioSource* m_audioMusicOver = nullptr;
    int intCurrentMusic = 0;
};

}  // namespace game
