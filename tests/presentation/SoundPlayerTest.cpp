// The sound player: pools of ten for shots, deaths and hits, single sources
// for points and button clicks, all behind the sound switch.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"

namespace presentationtest {
namespace {

using flowtest::FlowScene;

// Sources in the order Start adds them: per slot shot, death, hit; then the
// point and the button source.
constexpr int kOrbSource = 30;
constexpr int kButtonSource = 31;
// Each slot owns three neighbouring sources, so slot 9 ends at 3 * 9 + 2 = 29 and the single
// sources follow at 30 and 31.
int attackSource(int slot) { return 3 * slot; }
int deadSource(int slot) { return 3 * slot + 1; }
int hitSource(int slot) { return 3 * slot + 2; }

// The step in the constructor lets Start add the sources; before it, source() would find nothing
// at these indices and at() would throw.
struct Sounds : ::testing::Test {
    FlowScene scene{"Stage"};
    game::SoundPlayerScript& sound = scene.addSoundPlayer();

    Sounds() {
        scene.settings().setInt("SOUND", 1);
        scene.step();
    }
    engine::AudioSource& source(int index) { return sound.gameObject().audioSources().at(index); }
    // Counts starts over the whole test, finished clips included, so a dropped sound shows up as a
    // count that did not grow.
    long startedCount(const std::string& clip) {
        const auto& started = scene.platform.audio().started();
        return std::count(started.begin(), started.end(), clip);
    }
};

TEST_F(Sounds, StartAddsThirtyTwoSources) {
    EXPECT_EQ(sound.gameObject().audioSources().size(), 32u);
}

TEST_F(Sounds, ElevenShotsAtOncePlayTenAndDropTheEleventh) {
    // No frame passes between the shots, so no slot can become free and the eleventh finds all ten
    // busy.
    for (int shot = 0; shot < 11; ++shot) {
        sound.PlaySoundAttack();
    }
    EXPECT_EQ(startedCount("sfx_attack"), 10);
    for (int slot = 0; slot < 10; ++slot) {
        EXPECT_TRUE(source(attackSource(slot)).isPlaying());
        EXPECT_FLOAT_EQ(source(attackSource(slot)).volume, 0.025f);
        EXPECT_FALSE(source(attackSource(slot)).loop);
    }
}

TEST_F(Sounds, TheLowestFreeSlotIsPreferred) {
    sound.PlaySoundHit();
    // Once the first hit has ended, slot 0 is free again. The next two hits must take slots 0 and
    // 1; a player that simply moved on to the next slot would use 1 and 2.
    scene.step(20);  // longer than the hit clip
    sound.PlaySoundHit();
    sound.PlaySoundHit();
    EXPECT_TRUE(source(hitSource(0)).isPlaying());
    EXPECT_TRUE(source(hitSource(1)).isPlaying());
    EXPECT_FALSE(source(hitSource(2)).isPlaying());
    EXPECT_FLOAT_EQ(source(hitSource(0)).volume, 0.25f);
}

TEST_F(Sounds, TheDeathSoundKeepsItsSourceVolume) {
    // A volume unlike the 0.025 of shots and the 0.25 of hits, so any value set by the player
    // would be noticed.
    source(deadSource(0)).volume = 0.6f;
    sound.PlaySoundDead();
    EXPECT_TRUE(source(deadSource(0)).isPlaying());
    EXPECT_EQ(source(deadSource(0)).clip.name, "sfx_dead");
    EXPECT_FLOAT_EQ(source(deadSource(0)).volume, 0.6f);
}

TEST_F(Sounds, ASecondPointWhileTheFirstPlaysMakesNoNewSound) {
    sound.PlaySoundOrb();
    // Two frames are too short for the clip to end, so the second request meets a busy source and
    // is dropped, not restarted.
    scene.step(2);
    sound.PlaySoundOrb();
    EXPECT_EQ(startedCount("sfx_orb"), 1);
    EXPECT_TRUE(source(kOrbSource).isPlaying());
    scene.step(40);  // the point clip has ended
    sound.PlaySoundOrb();
    EXPECT_EQ(startedCount("sfx_orb"), 2);
}

TEST_F(Sounds, TheButtonClickHasOneSource) {
    sound.PlaySoundButton();
    sound.PlaySoundButton();
    EXPECT_EQ(startedCount("sfx_button"), 1);
    EXPECT_EQ(source(kButtonSource).clip.name, "sfx_button");
}

TEST_F(Sounds, WithSoundOffNothingPlaysAndPlayingEffectsRunOn) {
    sound.PlaySoundDead();
    // The switch is turned off after Start has run, so it has to be read at each request.
    scene.settings().setInt("SOUND", 0);
    sound.PlaySoundAttack();
    sound.PlaySoundDead();
    sound.PlaySoundHit();
    sound.PlaySoundOrb();
    sound.PlaySoundButton();
    // The one start is the death sound from before the switch; the five later requests add none.
    EXPECT_EQ(scene.platform.audio().started().size(), 1u);
    EXPECT_TRUE(source(deadSource(0)).isPlaying());
}

}  // namespace
}  // namespace presentationtest
