// The mixer path for real, through SDL's disk audio driver: it plays in real
// time and writes what it mixes into a file.

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/SdlAudio.h"
#include "SdlTestSupport.h"

namespace {

using namespace std::chrono_literals;

std::filesystem::path outputFile(const std::string& name) {
    // The process id keeps runs of other build trees at the same time off this file.
    return std::filesystem::temp_directory_path() /
           ("gapwing-audio-" + name + "-" + std::to_string(::getpid()) + ".raw");
}

/// 16-bit samples as the mixer writes them.
std::vector<std::int16_t> readSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        samples.push_back(sample);
    }
    return samples;
}

int peak(const std::vector<std::int16_t>& samples) {
    int loudest = 0;
    for (const std::int16_t sample : samples) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

class DiskAudio : public ::testing::Test {
protected:
    explicit DiskAudio() : file_(outputFile(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove(file_);
    }
    /// The samples written while `play` ran with the mixer open.
    std::vector<std::int16_t> record(const std::function<void(desktop::SdlAudio&)>& play) {
        {
            const sdltest::ScopedEnv env{{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file_.c_str()}};
            desktop::SdlAudio audio(log_);
            EXPECT_TRUE(audio.isOpen());
            EXPECT_EQ(audio.driver(), "disk");
            play(audio);
        }
        return readSamples(file_);
    }

    std::filesystem::path file_;
    headless::RecordingLog log_;
};

TEST_F(DiskAudio, ATrackPlayingIsHeardAndNothingPlayingIsSilence) {
    const auto music = record([](desktop::SdlAudio& audio) {
        const int voice = audio.createVoice();
        audio.play(voice, engine::ClipId{"music_title"}, 1.0f, true);
        std::this_thread::sleep_for(400ms);
        EXPECT_TRUE(audio.isPlaying(voice));
    });
    ASSERT_GT(music.size(), 44100u / 10) << "the driver wrote some of the 0.4 s";
    EXPECT_GT(peak(music), 2000) << "the title track is clearly audible";

    const auto silence = record([](desktop::SdlAudio& audio) {
        audio.createVoice();
        std::this_thread::sleep_for(300ms);
    });
    ASSERT_GT(silence.size(), 44100u / 10);
    EXPECT_EQ(peak(silence), 0);
    EXPECT_TRUE(log_.lines().empty()) << "no fallback was needed";
}

TEST_F(DiskAudio, IsPlayingFollowsTheChannel) {
    record([](desktop::SdlAudio& audio) {
        // Synthesising a track takes a while: done first, as the host does.
        audio.preload({"sfx_hit", "music_play"});
        const int effect = audio.createVoice();
        const int music = audio.createVoice();
        audio.play(effect, engine::ClipId{"sfx_hit"}, 1.0f, false);
        EXPECT_TRUE(audio.isPlaying(effect));
        audio.play(music, engine::ClipId{"music_play"}, 0.5f, true);
        EXPECT_TRUE(sdltest::eventually([&] { return !audio.isPlaying(effect); })) << "a one-shot effect ends by itself";
        EXPECT_TRUE(audio.isPlaying(music)) << "a looping track goes on";
        audio.stop(music);
        EXPECT_FALSE(audio.isPlaying(music));
        audio.play(music, engine::ClipId{"no_such_clip"}, 1.0f, true);
        EXPECT_FALSE(audio.isPlaying(music)) << "an unknown clip plays nothing";
    });
}

// Three music sources and 32 effect sources must all be able to sound at once.
TEST_F(DiskAudio, EveryVoiceIsAChannelOfItsOwn) {
    record([](desktop::SdlAudio& audio) {
        std::vector<int> voices;
        for (int i = 0; i < 3 + 32 + 40; ++i) {
            voices.push_back(audio.createVoice());
        }
        for (const int voice : voices) {
            audio.play(voice, engine::ClipId{"sfx_dead"}, 0.1f, true);
        }
        for (const int voice : voices) {
            EXPECT_TRUE(audio.isPlaying(voice)) << "voice " << voice;
        }
        audio.releaseVoice(voices.front());
        EXPECT_FALSE(audio.isPlaying(voices.front())) << "a released voice is silent";
        EXPECT_EQ(audio.createVoice(), voices.front()) << "and its channel is used again";
    });
}

TEST(AudioFallback, WithoutADeviceTheDummyDriverPlaysOnAndSaysSoOnce) {
    // A driver that cannot open: ALSA with a card that does not exist.
    const sdltest::ScopedEnv env{{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "hw:99,0"}};
    headless::RecordingLog log;
    desktop::SdlAudio audio(log);
    ASSERT_TRUE(audio.isOpen());
    EXPECT_EQ(audio.driver(), "dummy");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find("dummy"), std::string::npos);
    const int voice = audio.createVoice();
    audio.play(voice, engine::ClipId{"music_over"}, 1.0f, true);
    EXPECT_TRUE(audio.isPlaying(voice)) << "the game still sees its music play";
}

}  // namespace
