// The desktop host's frame: the game in the background, and sound through the
// game's own switch, with real SDL devices (offscreen video, disk audio).

#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include <SDL.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "SdlTestSupport.h"

namespace {

using namespace std::chrono_literals;

void pushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

void frame(desktop::DesktopHost& host) {
    host.input().newFrame();
    host.pollEvents();
    host.stepWorld();
    host.draw();
    host.present();
}

/// A second of quiet samples for the disk driver's capture device, one
/// file per process.
std::filesystem::path quietInput() {
    const auto file =
        std::filesystem::temp_directory_path() / ("gapwing-quiet-input-" + std::to_string(::getpid()) + ".raw");
    std::ofstream out(file, std::ios::binary);
    const std::vector<float> quiet(44100, 0.0f);
    out.write(reinterpret_cast<const char*>(quiet.data()), static_cast<std::streamsize>(quiet.size() * sizeof(float)));
    return file;
}

// A phone stops stepping a game in the background and tells it so; here the
// Microphone fixture's meter stops and restarts its recording on the focus.
// The recording is the disk driver's: the dummy driver's silent capture
// device counts as no microphone.
TEST(DesktopHost, InTheBackgroundNoFrameIsSteppedAndTheGameIsTold) {
    const auto input = quietInput();
    const sdltest::ScopedEnv env{{"SDL_AUDIODRIVER", "disk"},
                                 {"SDL_DISKAUDIOFILEIN", input.c_str()},
                                 {"SDL_DISKAUDIOFILE", "/dev/null"},
                                 {"SDL_DISKAUDIODELAY", "5"}};
    auto host = sdltest::offscreenHost({sdltest::fixtureScenes(), "Microphone"});
    ASSERT_NE(host, nullptr);
    frame(*host);
    frame(*host);
    ASSERT_TRUE(sdltest::eventually([&] { return host->world().microphone().position("") > 0; }))
        << "the meter records from the disk driver's device";

    for (const SDL_WindowEventID leave : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED}) {
        pushWindowEvent(leave);
        frame(*host);
        EXPECT_TRUE(host->inBackground());
        const auto frames = host->world().frameCount();
        frame(*host);
        frame(*host);
        EXPECT_EQ(host->world().frameCount(), frames) << "no step in the background";
        EXPECT_EQ(host->world().microphone().position(""), 0) << "the meter heard of the lost focus";

        pushWindowEvent(leave == SDL_WINDOWEVENT_FOCUS_LOST ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_RESTORED);
        frame(*host);
        EXPECT_FALSE(host->inBackground());
        EXPECT_EQ(host->world().frameCount(), frames + 1);
        EXPECT_TRUE(sdltest::eventually([&] { return host->world().microphone().position("") > 0; }))
            << "and records again with the focus back";
    }
    host.reset();
    std::filesystem::remove(input);
}

/// Plays "Intro" for a while with the stored sound switch at `sound` and
/// gives the loudest sample the disk driver wrote.
int loudestOnIntro(int sound) {
    // One file per process: other test runs may play at the same time.
    const auto file =
        std::filesystem::temp_directory_path() / ("gapwing-intro-sound-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    {
        const sdltest::ScopedEnv env{{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", file.c_str()}};
        auto host = sdltest::offscreenHost({{}, "Intro"});
        EXPECT_NE(host, nullptr);
        if (!host) {
            return -1;
        }
        host->world().settings().setInt("SOUND", sound);
        for (int i = 0; i < 20; ++i) {
            frame(*host);
            std::this_thread::sleep_for(25ms);
        }
    }
    std::ifstream in(file, std::ios::binary);
    int loudest = 0;
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    in.close();
    std::filesystem::remove(file);
    return loudest;
}

TEST(DesktopHost, TheTitleTrackIsHeardWithTheSoundSwitchOnAndNothingWithItOff) {
    EXPECT_GT(loudestOnIntro(1), 2000);
    EXPECT_EQ(loudestOnIntro(0), 0);
}

}  // namespace
