// The decorative character: a straight flight that lands exactly on its
// target, an optional loop, and the track it keeps playing while it flies.

#include <vector>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "presentation/Character3DScript.h"

namespace presentationtest {
namespace {

using flowtest::fieldOf;
using flowtest::setComponentRef;
using flowtest::FlowScene;

// Speed is a distance per frame on each axis and carries no direction; that follows from start and
// target. A y flight from 10 to -5 with speed 4 goes down.
struct Flight {
    glm::vec3 start;
    glm::vec3 target;
    glm::vec3 speed;
};

// The scene is declared first because the character is created in its world while the members are
// initialised.
struct Character : ::testing::Test {
    FlowScene scene{"Intro"};
    game::Character3DScript& character =
        scene.world().createObject("Character").addComponent<game::Character3DScript>();

    // Call it before the first step: that step already moves the character, so its first visible
    // position is the start plus one step of speed.
    void fly(const Flight& flight, bool loop = false) {
        fieldOf<float>(character, "START_X") = flight.start.x;
        fieldOf<float>(character, "START_Y") = flight.start.y;
        fieldOf<float>(character, "START_Z") = flight.start.z;
        fieldOf<float>(character, "TARGET_X") = flight.target.x;
        fieldOf<float>(character, "TARGET_Y") = flight.target.y;
        fieldOf<float>(character, "TARGET_Z") = flight.target.z;
        fieldOf<float>(character, "SPEED_X") = flight.speed.x;
        fieldOf<float>(character, "SPEED_Y") = flight.speed.y;
        fieldOf<float>(character, "SPEED_Z") = flight.speed.z;
        fieldOf<bool>(character, "LOOP") = loop;
    }
    // Track 0 is the title and 2 the game-over track. The player is returned so that a test can
    // stop it and see whether the character starts it again.
    game::MusicPlayerScript& withMusic(int track) {
        game::MusicPlayerScript& music = scene.addMusicPlayer();
        setComponentRef(character, "MUSIC_PLAYER", &music);
        fieldOf<int>(character, "MUSIC_TRACK") = track;
        return music;
    }
    glm::vec3 position() { return character.gameObject().transform().localPosition; }
    // The tests find this false in the frame of the landing and true again once a loop has put the
    // character back at its start.
    bool flying() { return fieldOf<bool>(character, "boolIsInitail"); }
};

TEST_F(Character, LandsExactlyOnATargetItsSpeedDoesNotDivide) {
    fly({{0, 10, 5}, {10, -5, 5}, {3, 4, 1}});
    std::vector<glm::vec3> path;
    for (int frame = 0; frame < 5; ++frame) {
        scene.step();
        path.push_back(position());
    }
    // Each axis stops by itself: x needs a last step of 1 instead of 3, y one of 3 instead of 4,
    // and z is at its target from the beginning. The fifth entry shows that it then stays.
    const std::vector<glm::vec3> expected = {{3, 6, 5}, {6, 2, 5}, {9, -2, 5}, {10, -5, 5}, {10, -5, 5}};
    EXPECT_EQ(path, expected);
    EXPECT_FALSE(flying());
}

TEST_F(Character, WithLoopItSpendsOneFrameAtTheTargetThenStartsAgain) {
    fly({{0, 0, 0}, {5, 0, 0}, {5, 1, 1}}, true);
    scene.step();
    EXPECT_EQ(position(), glm::vec3(5, 0, 0));
    EXPECT_FALSE(flying());
    // The frame after the landing only puts it back at the start; the flight goes on in the frame
    // after that.
    scene.step();
    EXPECT_EQ(position(), glm::vec3(0, 0, 0));
    EXPECT_TRUE(flying());
    scene.step();
    EXPECT_EQ(position(), glm::vec3(5, 0, 0));
}

TEST_F(Character, SpawnCharacterRetargetsTheFlightAndMovesTheStartAtTheNextLoop) {
    fly({{0, 0, 0}, {10, 0, 0}, {5, 1, 1}}, true);
    scene.step();
    // The first two arguments are the start and the target on x. The flight under way heads for 40
    // from where it is, while -20 is not used until the loop begins again.
    character.spawnCharacter(-20, 40, 0, 0, 0, 0);
    EXPECT_EQ(position(), glm::vec3(5, 0, 0)) << "not moved by the call";
    scene.step(7);  // 10, 15, ... 40
    EXPECT_EQ(position(), glm::vec3(40, 0, 0));
    EXPECT_FALSE(flying());
    scene.step();
    EXPECT_EQ(position(), glm::vec3(-20, 0, 0));
}

TEST_F(Character, KeepsTheTitleTrackPlayingWhileItFlies) {
    scene.settings().setInt("SOUND", 1);
    game::MusicPlayerScript& music = withMusic(0);
    fly({{0, 0, 0}, {100, 0, 0}, {1, 1, 1}});
    scene.step(2);
    EXPECT_TRUE(music.isPlayMusicTitle());
    // Silences the track from outside. The flight is 100 frames long, so the character is still
    // flying and asks for the music again in the next frame.
    music.StopMusic();
    scene.step();
    EXPECT_TRUE(music.isPlayMusicTitle()) << "restarted by the next flying frame";
    EXPECT_FALSE(music.isPlayMusicOver());
}

TEST_F(Character, TrackTwoKeepsTheGameOverTrackPlaying) {
    scene.settings().setInt("SOUND", 1);
    game::MusicPlayerScript& music = withMusic(2);
    fly({{0, 0, 0}, {100, 0, 0}, {1, 1, 1}});
    scene.step(2);
    EXPECT_TRUE(music.isPlayMusicOver());
    EXPECT_FALSE(music.isPlayMusicTitle());
    // Two flying frames give one start, so the character leaves a track alone that is already
    // playing.
    EXPECT_EQ(scene.platform.audio().started().size(), 1u) << "a playing track is not restarted";
}

TEST_F(Character, StartEqualToTargetWithLoopCallsTheMusicEverySecondFrame) {
    scene.settings().setInt("SOUND", 1);
    game::MusicPlayerScript& music = withMusic(0);
    fly({{4, 4, 4}, {4, 4, 4}, {1, 1, 1}}, true);
    std::vector<bool> startedTrack;
    for (int frame = 0; frame < 6; ++frame) {
        // Stopping the music before each frame makes a request visible as a new start; a track
        // still playing would hide it.
        music.StopMusic();
        const std::size_t before = scene.platform.audio().started().size();
        scene.step();
        startedTrack.push_back(scene.platform.audio().started().size() > before);
    }
    // With no distance to cover, one frame flies and lands and the next only puts the character
    // back. The music is asked for in the first of each pair.
    EXPECT_EQ(startedTrack, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(Character, WithSoundOffItFliesSilentlyUntilTheSwitchIsOn) {
    game::MusicPlayerScript& music = withMusic(0);
    fly({{0, 0, 0}, {100, 0, 0}, {1, 1, 1}});
    scene.step(5);
    EXPECT_FALSE(music.isPlayMusicTitle());
    // The switch is read again during the flight, so turning it on takes effect in the next frame
    // without a new flight.
    scene.settings().setInt("SOUND", 1);
    scene.step();
    EXPECT_TRUE(music.isPlayMusicTitle());
}

TEST_F(Character, AfterArrivalWithoutLoopItLeavesTheMusicAlone) {
    scene.settings().setInt("SOUND", 1);
    game::MusicPlayerScript& music = withMusic(0);
    fly({{0, 0, 0}, {2, 0, 0}, {1, 1, 1}});
    // Two units at 1 per frame: the character has landed by the time the music is stopped.
    scene.step(2);
    music.StopMusic();
    scene.step(5);
    EXPECT_FALSE(music.isPlayMusicTitle());
}

TEST_F(Character, PausedOrStoppedPlayDoesNotHoldItBack) {
    game::MainGameScript& controller = scene.addController();
    fly({{0, 0, 0}, {100, 0, 0}, {1, 1, 1}});
    scene.step();
    controller.GameOver();
    scene.step(3);
    // One frame before the game over and three after it, all of them counted.
    EXPECT_EQ(position(), glm::vec3(4, 0, 0));
}

}  // namespace
}  // namespace presentationtest
