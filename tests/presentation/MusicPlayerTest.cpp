// The music player: three looping tracks on their own sources, all behind
// the sound switch.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"

namespace presentationtest {
namespace {

using flowtest::FlowScene;

// Declares the scene before the player, which is added through it. Each test gets a new fixture
// and so an empty list of started tracks.
struct Music : ::testing::Test {
    FlowScene scene{"Intro"};
    game::MusicPlayerScript& music = scene.addMusicPlayer();

    // The default lets the test framework build the fixture without arguments, while a derived one
    // can pass another value. The step runs the player's start, which adds the sources; requests
    // made before it are ignored.
    explicit Music(int storedSound = 1) {
        scene.settings().setInt("SOUND", storedSound);
        scene.step();
    }
    // Gains an entry at each start and keeps it after a stop, so its size counts starts, not
    // tracks now playing.
    const std::vector<std::string>& started() { return scene.platform.audio().started(); }
    engine::AudioSource& source(int index) { return music.gameObject().audioSources().at(index); }
};

TEST_F(Music, StartAddsTitlePlayAndOverSources) {
    ASSERT_EQ(music.gameObject().audioSources().size(), 3u);
    music.PlayMusicTitle();
    music.PlayMusicPlay();
    music.PlayMusicOver();
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(source(index).isPlaying());
        EXPECT_TRUE(source(index).loop);
        EXPECT_FLOAT_EQ(source(index).volume, 0.25f);
    }
    EXPECT_EQ(source(0).clip.name, "music_title");
    EXPECT_EQ(source(1).clip.name, "music_play");
    EXPECT_EQ(source(2).clip.name, "music_over");
}

TEST_F(Music, PlayingATrackRestartsItAndLeavesTheOthersAlone) {
    music.PlayMusicTitle();
    scene.step(40);
    // Called while the title is still playing, and it begins again. A caller that asks in every
    // frame must therefore check isPlayMusicTitle first.
    music.PlayMusicTitle();
    EXPECT_EQ(started(), (std::vector<std::string>{"music_title", "music_title"}));

    music.PlayMusicPlay();
    EXPECT_TRUE(music.isPlayMusicTitle()) << "the title track keeps playing on its own source";
    EXPECT_TRUE(music.isPlayMusicPlay());
    EXPECT_EQ(music.getCurrentMusic(), 1);

    music.StopMusic();
    EXPECT_FALSE(music.isPlayMusicTitle());
    EXPECT_FALSE(music.isPlayMusicPlay());
    EXPECT_FALSE(music.isPlayMusicOver());
    EXPECT_EQ(music.getCurrentMusic(), 1) << "stopping keeps the current track";
}

TEST_F(Music, PlayCurrentMusicResumesTheTrackLastStarted) {
    music.PlayMusicOver();
    // After the stop the track is known only from the player's own record, which PlayMusicOver has
    // set.
    music.StopMusic();
    music.PlayCurrentMusic();
    EXPECT_TRUE(music.isPlayMusicOver());
    EXPECT_FALSE(music.isPlayMusicTitle());
}

TEST_F(Music, SetCurrentMusicOnlyChoosesAndAnUnknownTrackPlaysNothing) {
    music.setCurrentMusic(1);
    EXPECT_TRUE(started().empty());
    music.PlayCurrentMusic();
    EXPECT_TRUE(music.isPlayMusicPlay());

    music.StopMusic();
    // The tracks are numbered 0 to 2, so 3 has no source. The one start counted below is the play
    // track from before.
    music.setCurrentMusic(3);
    music.PlayCurrentMusic();
    EXPECT_EQ(started().size(), 1u);
}

// Runs the same set-up with a stored 0, so the player has its sources and only the switch keeps it
// silent.
struct MusicSoundOff : Music {
    MusicSoundOff() : Music(0) {}
};

TEST_F(MusicSoundOff, NothingPlaysButStopAndQueriesWork) {
    music.PlayMusicTitle();
    music.PlayMusicPlay();
    music.PlayMusicOver();
    music.PlayCurrentMusic();
    EXPECT_TRUE(started().empty());
    // The refused requests have not changed the current track either; otherwise it would be 2
    // after PlayMusicOver.
    EXPECT_EQ(music.getCurrentMusic(), 0);
    music.StopMusic();
    EXPECT_FALSE(music.isPlayMusicTitle());
}

// Does not use the fixture, whose constructor already steps. The sound is on here, so the silence
// comes from the start that has not run, and StopMusic has to cope with that state too.
TEST(MusicPlayer, RequestsBeforeStartAreIgnored) {
    FlowScene scene{"Intro"};
    scene.settings().setInt("SOUND", 1);
    game::MusicPlayerScript& music = scene.addMusicPlayer();
    music.PlayMusicTitle();
    music.StopMusic();
    EXPECT_FALSE(music.isPlayMusicTitle());
    EXPECT_TRUE(scene.platform.audio().started().empty());
}

// Builds its own scene because the fixture stores a SOUND value in every case.
TEST(MusicPlayer, AbsentSoundKeyCountsAsOff) {
    FlowScene scene{"Intro"};
    game::MusicPlayerScript& music = scene.addMusicPlayer();
    scene.step();
    music.PlayMusicTitle();
    EXPECT_FALSE(music.isPlayMusicTitle());
}

}  // namespace
}  // namespace presentationtest
