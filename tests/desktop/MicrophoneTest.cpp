// Microphone capture for real, through SDL's disk audio driver: it records
// from a prepared file of raw samples in the format the device was opened
// with (32-bit float, mono, 44100 Hz).

#include <unistd.h>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/DesktopServices.h"
#include "platform/sdl/SdlMicrophone.h"
#include "player/MicrophoneInput.h"
#include "SdlTestSupport.h"

namespace {

using namespace std::chrono_literals;

constexpr float kPeak = 0.8f;
constexpr int kWindow = 128;

/// Seconds of a loud square wave at `peak`: a level of peak squared.
std::filesystem::path loudFile(float peak, int seconds) {
    // One file per test: ctest runs the tests side by side.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto file = std::filesystem::temp_directory_path() /
                      ("gapwing-mic-" + test + "-" + std::to_string(::getpid()) + ".raw");
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 44100 * seconds; ++i) {
        const float sample = (i / 50) % 2 == 0 ? peak : -peak;
        out.write(reinterpret_cast<const char*>(&sample), sizeof sample);
    }
    return file;
}

// The capture driver reads one 512-sample buffer per delay: 5 ms makes it
// run about twice as fast as real time. With no delay at all the whole file
// is gone before a test can look, and only silence follows.
sdltest::ScopedEnv diskCapture(const std::filesystem::path& input) {
    return sdltest::ScopedEnv{{"SDL_AUDIODRIVER", "disk"},
                              {"SDL_DISKAUDIOFILEIN", input.c_str()},
                              {"SDL_DISKAUDIOFILE", "/dev/null"},
                              {"SDL_DISKAUDIODELAY", "5"}};
}

/// The level as the game's meter takes it: the window just short of the
/// write position, the largest square.
float level(const desktop::SdlMicrophone& microphone, const engine::ClipId& clip) {
    const int start = microphone.position("") - (kWindow + 1);
    if (start < 0) {
        return 0.0f;
    }
    std::vector<float> window(kWindow);
    microphone.getData(clip, window, start);
    float loudest = 0.0f;
    for (const float sample : window) {
        loudest = std::max(loudest, sample * sample);
    }
    return loudest;
}

class RefusingPermissions final : public engine::Permissions {
public:
    bool has(std::string_view) const override { return false; }
    void request(std::string_view) override {}
};

TEST(Microphone, ALoudRecordingGivesItsPeakSquaredAndSilenceAfterIt) {
    const auto env = diskCapture(loudFile(kPeak, 2));
    headless::RecordingLog log;
    desktop::GrantedPermissions permissions;
    desktop::SdlMicrophone microphone(log, permissions);
    const auto devices = microphone.devices();
    ASSERT_FALSE(devices.empty());
    const engine::ClipId clip = microphone.start(devices.front(), true, 999, 44100);
    ASSERT_TRUE(clip);

    ASSERT_TRUE(sdltest::eventually([&] { return microphone.position("") > 44100 / 10; })) << "the recording moves on";
    const int position = microphone.position("");
    EXPECT_NEAR(level(microphone, clip), kPeak * kPeak, 1e-4);

    EXPECT_TRUE(sdltest::eventually([&] { return level(microphone, clip) == 0.0f; }))
        << "silence once the file has run out";
    EXPECT_GT(microphone.position(""), position);

    microphone.end(devices.front());
    EXPECT_EQ(microphone.position(""), 0) << "nothing records any more";
    EXPECT_TRUE(log.lines().empty());
}

TEST(Microphone, TheGamesMeterHearsTheDeviceThroughTheDesktopHost) {
    const auto env = diskCapture(loudFile(kPeak, 3));
    auto host = sdltest::offscreenHost({sdltest::fixtureScenes(), "Microphone"});
    ASSERT_NE(host, nullptr);
    const bool heard = sdltest::eventually([&] {
        host->input().newFrame();
        host->pollEvents();
        host->stepWorld();
        return game::MicrophoneInput::MICROPHONE_LOUDNESS > 0.0f;
    });
    ASSERT_TRUE(heard);
    EXPECT_NEAR(game::MicrophoneInput::MICROPHONE_LOUDNESS, kPeak * kPeak, 1e-4);
}

TEST(Microphone, SwitchedOffItRecordsNothingAndSaysNothingThenOnceWhenSwitchedOn) {
    const sdltest::ScopedEnv env{{"SDL_AUDIODRIVER", "no-such-driver"}};
    headless::RecordingLog log;
    desktop::GrantedPermissions permissions;
    bool switchedOn = false;
    desktop::SdlMicrophone microphone(log, permissions, [&] { return switchedOn; });
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_FALSE(microphone.start("", true, 999, 44100));
    }
    EXPECT_TRUE(log.lines().empty()) << "switched off: not a word at any stage's start";
    switchedOn = true;
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_FALSE(microphone.start("", true, 999, 44100));
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().find("no capture device"), std::string::npos);
}

TEST(Microphone, NoDeviceOrNoPermissionRecordsNothingAndSaysSoOnce) {
    // A driver SDL does not have gives no capture device on any machine; the
    // dummy driver (the sound's fallback without a sound device) offers one
    // that hears only silence, which is no microphone either.
    for (const char* driver : {"no-such-driver", "dummy"}) {
        const sdltest::ScopedEnv env{{"SDL_AUDIODRIVER", driver}};
        headless::RecordingLog log;
        desktop::GrantedPermissions permissions;
        desktop::SdlMicrophone microphone(log, permissions);
        ASSERT_TRUE(microphone.devices().empty()) << driver;
        EXPECT_FALSE(microphone.start("", true, 999, 44100)) << driver;
        EXPECT_FALSE(microphone.start("", true, 999, 44100)) << driver;
        EXPECT_EQ(microphone.position(""), 0) << driver;
        EXPECT_EQ(log.lines().size(), 1u) << driver;
    }
    {
        const auto env = diskCapture(loudFile(kPeak, 1));
        headless::RecordingLog log;
        RefusingPermissions refused;
        desktop::SdlMicrophone microphone(log, refused);
        ASSERT_FALSE(microphone.devices().empty());
        EXPECT_FALSE(microphone.start(microphone.devices().front(), true, 999, 44100));
        EXPECT_FALSE(microphone.start(microphone.devices().front(), true, 999, 44100));
        EXPECT_EQ(microphone.position(""), 0);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines().front().find("permission"), std::string::npos);
    }
}

}  // namespace
