// A run played in the desktop host (offscreen) is recorded as it goes; the
// simulator plays the recording to the same run frame by frame, and so does
// the window's own playback.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../desktop/SdlTestSupport.h"
#include "TextLines.h"
#include "autopilot/Autopilot.h"
#include "engine/JsonText.h"
#include "engine/Subscriptions.h"
#include "flow/GameComponents.h"
#include "flow/StageScore.h"
#include "platform/common/GameIdentity.h"
#include "platform/common/ReplayFile.h"
#include "sim/Sim.h"
#include "sim/SimTrace.h"

namespace {

/// A fresh folder, removed at the end of the test.
class Scratch {
public:
    Scratch() : path_(std::filesystem::temp_directory_path() / ("gapwing-replay-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// What a run did, frame by frame and at its end.
struct RunLook {
    std::vector<std::string> trace;  // one line per step, as `gapwing sim --trace` writes it
    std::vector<std::string> loads;  // "frame scene"
    std::map<std::string, std::int32_t> settings;
    std::string scene;
    nlohmann::json ads = nlohmann::json::array();
};

desktop::HostConfig hostConfig(const std::filesystem::path& dataDir) {
    desktop::HostConfig config;
    config.registerComponents = game::registerGameComponents;
    config.shippedDataDir = sdltest::shippedData();
    config.userDataDir = dataDir;
    config.memorySettings = true;
    config.seed = 11;
    config.houseAds = true;
    config.window.width = 540;
    config.window.height = 960;
    return config;
}

std::unique_ptr<desktop::DesktopHost> makeHost(const desktop::HostConfig& config) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto host = desktop::DesktopHost::create(config, error);
    EXPECT_NE(host, nullptr) << error;
    if (host) {
        host->setFrameSeconds(1.0 / 40.0);
    }
    return host;
}

void pushMouse(bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

void pushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void pushWindowEvent(SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&event);
}

nlohmann::json adCalls(desktop::DesktopHost& host) {
    nlohmann::json calls = nlohmann::json::array();
    for (const platform::AdCall& call : host.advertising().calls()) {
        calls.push_back({{"frame", call.frame}, {"call", call.call}, {"format", call.format}, {"detail", call.detail}});
    }
    return calls;
}

/// Plays `frames` frames on the host, as the window's loop does but
/// unpaced: the autopilot presses through the menus and flies, and the
/// player's own mouse and keys come in as SDL events now and then.
RunLook playLive(desktop::DesktopHost& host, int frames) {
    RunLook look;
    int frame = 1;
    const engine::Subscription loads = host.world().onSceneLoaded(
        [&](const std::string& scene) { look.loads.push_back(std::to_string(frame) + " " + scene); });
    autopilot::Autopilot bot{autopilot::AutopilotOptions{}};
    for (; frame <= frames && !host.world().quitRequested(); ++frame) {
        host.input().newFrame();
        if (frame % 97 == 0) {
            pushMouse(true, 100 + frame % 300, 400);
        }
        if (frame % 97 == 3) {
            pushMouse(false, 110 + frame % 300, 420);
        }
        if (frame == 1500) {
            pushKey(SDLK_ESCAPE);  // back to the title
        }
        host.pollEvents();
        bot.beforeFrame(host.world(), host.input());
        host.stepWorld();
        look.trace.push_back(engine::dumpJsonText(sim::traceLine(host.world(), frame)));
        if (frame % 10 == 0) {
            host.draw();
            host.present();
        }
    }
    look.settings = host.world().settings().snapshot();
    look.scene = host.world().activeSceneName();
    look.ads = adCalls(host);
    return look;
}

void expectSameTrace(const std::vector<std::string>& played, const std::vector<std::string>& live) {
    ASSERT_EQ(played.size(), live.size());
    for (std::size_t frame = 0; frame < live.size(); ++frame) {
        ASSERT_EQ(played[frame], live[frame]) << "the runs part at frame " << frame + 1;
    }
}

class DesktopReplayTest : public ::testing::Test {
protected:
    static constexpr int kFrames = 2400;

    // One live run for every test here: it is the slow part.
    static void SetUpTestSuite() {
        scratch_ = new Scratch;
        desktop::HostConfig config = hostConfig(scratch_->path());
        config.replaysDir = scratch_->path() / "replays";
        config.stageScore = game::stageScore;
        auto host = makeHost(config);
        ASSERT_NE(host, nullptr);
        live_ = new RunLook(playLive(*host, kFrames));
        // The stage was left with a new best: its run is kept before the game quits.
        host->replayShelf()->waitUntilWritten();
        bestBeforeQuit_ = new platform::ReplayRead(platform::readReplay(
            replays() / "best-Stage1.replay",
            platform::gameIdentity(sdltest::shippedData() / "scenes", sdltest::shippedData() / "templates")));
        offeredBeforeQuit_ = host->replayShelf()->stagesWithBestRuns();
        bestTextBeforeQuit_ = readText(replays() / "best-Stage1.replay");
        host.reset();  // the run ends: its replay is written
    }
    static void TearDownTestSuite() {
        delete bestBeforeQuit_;
        delete live_;
        delete scratch_;
    }

    static std::filesystem::path replays() { return scratch_->path() / "replays"; }

    static inline Scratch* scratch_ = nullptr;
    static inline RunLook* live_ = nullptr;
    static inline platform::ReplayRead* bestBeforeQuit_ = nullptr;
    static inline std::vector<std::string> offeredBeforeQuit_;
    static inline std::string bestTextBeforeQuit_;
};

TEST_F(DesktopReplayTest, TheSimulatorPlaysTheRecordedRunAsItWent) {
    ASSERT_TRUE(std::filesystem::is_regular_file(replays() / "last.replay"));
    const std::filesystem::path trace = scratch_->path() / "trace.jsonl";
    std::ostringstream out;
    std::ostringstream err;
    const int status = sim::runSim(std::vector<std::string>{"--replay", (replays() / "last.replay").string(),
                                                            "--trace", trace.string()},
                                   out, err);
    ASSERT_EQ(status, 0) << err.str();
    expectSameTrace(linesOf(readText(trace)), live_->trace);

    const nlohmann::json summary = nlohmann::json::parse(linesOf(out.str()).back()).at("summary");
    EXPECT_EQ(summary.at("frames"), static_cast<int>(live_->trace.size()));
    EXPECT_EQ(summary.at("scene"), live_->scene);
    std::vector<std::string> loads;
    for (const nlohmann::json& load : summary.at("loads")) {
        loads.push_back(std::to_string(load.at("frame").get<int>()) + " " + load.at("scene").get<std::string>());
    }
    EXPECT_EQ(loads, live_->loads);
    using Settings = std::map<std::string, std::int32_t>;
    EXPECT_EQ(summary.at("settings").get<Settings>(), live_->settings);
    EXPECT_EQ(summary.at("ads"), live_->ads);
    EXPECT_EQ(summary.at("notes"), nlohmann::json::array());
}

TEST_F(DesktopReplayTest, TheRunWentThroughAStageAndIsItsBestRun) {
    bool playedStage1 = false;
    for (const std::string& load : live_->loads) {
        playedStage1 = playedStage1 || load.ends_with(" Stage1");
    }
    ASSERT_TRUE(playedStage1) << "the bot should reach Stage1 in this run";
    const std::filesystem::path best = replays() / "best-Stage1.replay";
    ASSERT_TRUE(std::filesystem::is_regular_file(best));
    // The stage was left three times; the best was kept when it was made,
    // and the rest of the run beat it no more.
    EXPECT_TRUE(readText(best) == bestTextBeforeQuit_) << "the quit should keep the best run it found";
    EXPECT_TRUE(std::filesystem::is_regular_file(replays() / "run-1.replay"));
    EXPECT_FALSE(std::filesystem::exists(replays() / "run-2.replay")) << "the early take is the same run";

    // Kept while the game still ran: the run so far, up to a frame where
    // the stage was over.
    ASSERT_TRUE(bestBeforeQuit_->replay) << bestBeforeQuit_->error;
    EXPECT_EQ(offeredBeforeQuit_, std::vector<std::string>{"Stage1"});
    const platform::Replay& early = *bestBeforeQuit_->replay;
    EXPECT_LT(early.frames, static_cast<std::int64_t>(live_->trace.size()));
    const platform::ReplayRead last = platform::readReplay(
        replays() / "last.replay",
        platform::gameIdentity(sdltest::shippedData() / "scenes", sdltest::shippedData() / "templates"));
    ASSERT_TRUE(last.replay) << last.error;
    EXPECT_EQ(early.bestScores.at("Stage1"), last.replay->bestScores.at("Stage1"));
    bool leftStage1 = false;
    for (std::size_t load = 1; load < live_->loads.size(); ++load) {
        const std::string& before = live_->loads[load - 1];
        const std::int64_t at = std::stoll(live_->loads[load]);
        leftStage1 = leftStage1 || (before.ends_with(" Stage1") && at <= early.frames + 1);
    }
    EXPECT_TRUE(leftStage1) << "the early take should reach past the stage's end";
}

TEST_F(DesktopReplayTest, TheWindowPlaysItBackAtEitherSpeedOnACopyOfTheSettings) {
    const platform::ReplayRead read = platform::readReplay(
        replays() / "last.replay",
        platform::gameIdentity(sdltest::shippedData() / "scenes", sdltest::shippedData() / "templates"));
    ASSERT_TRUE(read.replay) << read.error;
    desktop::HostConfig config = hostConfig(scratch_->path() / "playback");
    config.memorySettings = false;  // even so the player's store stays shut
    config.playback = read.replay;
    auto host = makeHost(config);
    ASSERT_NE(host, nullptr);
    platform::ReplayPlayback& playback = *host->playback();

    // The world as the window shows it after each frame, against the live
    // run's at that frame (a fast frame shows the last of its steps).
    int compared = 0;
    int frame = 0;
    const auto runFrame = [&] {
        host->pollEvents();
        host->stepWorld();
        const std::uint64_t stepped = host->world().frameCount();
        if (stepped > 0) {
            ASSERT_LE(stepped, live_->trace.size());
            ASSERT_EQ(engine::dumpJsonText(sim::traceLine(host->world(), static_cast<std::int64_t>(stepped))),
                      live_->trace[stepped - 1])
                << "the runs part at frame " << stepped;
            ++compared;
        }
        ++frame;
    };
    // The recorded input must not be mixed with the window's own.
    pushMouse(true, 270, 480);
    runFrame();
    pushKey(SDLK_SPACE);  // pause
    runFrame();
    const std::uint64_t paused = host->world().frameCount();
    runFrame();
    EXPECT_EQ(host->world().frameCount(), paused);
    pushKey(SDLK_SPACE);
    pushKey(SDLK_4);
    runFrame();
    EXPECT_EQ(host->world().frameCount(), paused + platform::ReplayPlayback::kFastSteps);
    pushKey(SDLK_1);
    runFrame();
    EXPECT_EQ(host->world().frameCount(), paused + platform::ReplayPlayback::kFastSteps + 1);
    while (!playback.ended(host->world().frameCount()) && frame < 10 * kFrames) {
        if (frame % 50 == 0) {
            host->draw();
            if (host->world().activeSceneName() == "Stage1" && frame % 100 == 0) {
                sdltest::savePicture(host->readFrame(), "replay-playback-stage1");
            }
            host->present();
        }
        runFrame();
    }
    EXPECT_EQ(host->world().frameCount(), live_->trace.size());
    EXPECT_GT(compared, static_cast<int>(live_->trace.size()) - 10);
    EXPECT_FALSE(std::filesystem::exists(scratch_->path() / "playback" / "settings.json"));
    EXPECT_FALSE(std::filesystem::exists(scratch_->path() / "playback" / "replays"));

    pushKey(SDLK_ESCAPE);
    EXPECT_FALSE(host->pollEvents());
}

// Where a click lands on a host-drawn panel of the view (offscreen, one
// point is one pixel).
void clickPanel(desktop::DesktopHost& host, const engine::UiRect& rect) {
    const gl::PixelRect view = host.layout().view();
    const glm::vec2 at = host.layout().widgetRect(rect).center();
    const int x = static_cast<int>(at.x + view.x);
    const int y = static_cast<int>(host.window().drawableSize().y - (at.y + view.y));
    pushMouse(true, x, y);
    pushMouse(false, x, y);
}

// One frame of the player's world as the window's loop has it, with the
// autopilot at the controls.
std::string playerFrame(desktop::DesktopHost& host, autopilot::Autopilot& bot, int frame) {
    host.input().newFrame();
    host.pollEvents();
    bot.beforeFrame(host.world(), host.input());
    host.stepWorld();
    return engine::dumpJsonText(sim::traceLine(host.world(), frame));
}

// Every file and folder under `folder` with its bytes, but the replays the
// player's own run keeps writing and the log the host lends the replay.
std::map<std::string, std::string> playersFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder);
         entry != std::filesystem::recursive_directory_iterator(); ++entry) {
        const std::string name = std::filesystem::relative(entry->path(), folder).generic_string();
        if (name == "replays" || name == "gapwing.log") {
            entry.disable_recursion_pending();
            continue;
        }
        std::ostringstream bytes;
        if (entry->is_regular_file()) {
            bytes << std::ifstream(entry->path(), std::ios::binary).rdbuf();
        }
        files[name] = bytes.str();
    }
    return files;
}

TEST_F(DesktopReplayTest, WatchingABestRunFromTheTitleLeavesThePlayersRunAsItWouldHaveGone) {
    // The same player twice, from the same seed: one watches the kept best
    // run on the way, the other does not.
    desktop::HostConfig config = hostConfig(scratch_->path() / "watching");
    std::filesystem::create_directories(scratch_->path() / "watching" / "replays");
    std::filesystem::copy_file(replays() / "best-Stage1.replay",
                               scratch_->path() / "watching" / "replays" / "best-Stage1.replay");
    config.replaysDir = scratch_->path() / "watching" / "replays";
    config.galleryDir = scratch_->path() / "watching" / "pictures";
    config.stageScore = game::stageScore;
    config.houseAds = false;
    auto watcher = makeHost(config);
    ASSERT_NE(watcher, nullptr);
    config.replaysDir.clear();
    config.userDataDir = scratch_->path() / "not-watching";
    auto player = makeHost(config);
    ASSERT_NE(player, nullptr);
    watcher->replayShelf()->waitUntilWritten();  // the kept runs are read
    EXPECT_TRUE(player->core().watchEntry().panels("Intro").empty()) << "no best run: nothing offered";

    autopilot::Autopilot watcherBot{autopilot::AutopilotOptions{}};
    autopilot::Autopilot playerBot{autopilot::AutopilotOptions{}};
    int frame = 1;
    for (; frame <= 20; ++frame) {
        ASSERT_EQ(playerFrame(*watcher, watcherBot, frame), playerFrame(*player, playerBot, frame));
    }
    ASSERT_EQ(watcher->world().activeSceneName(), "Intro");
    const std::vector<platform::ScreenNotice::Panel> entry = watcher->core().watchEntry().panels("Intro");
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry[0].text.text, "WATCH BEST RUN: STAGE 1");
    watcher->draw();
    sdltest::savePicture(watcher->readFrame(), "watch-best-run-entry");
    watcher->present();

    // A sound of the player's, playing when the replay opens.
    desktop::SdlAudio& mixer = watcher->audio();
    const int playersVoice = mixer.createVoice();
    mixer.play(playersVoice, engine::ClipId{"music_title"}, 1.0f, true);
    const std::map<std::string, std::string> filesBeforeWatching = playersFiles(scratch_->path() / "watching");
    clickPanel(*watcher, entry[0].rect);
    watcher->pollEvents();
    ASSERT_NE(watcher->playback(), nullptr) << "the click should open the best run";
    EXPECT_TRUE(mixer.isPaused(playersVoice));
    // The window loses and gets back its focus: the replay's sounds go on,
    // the player's stay held.
    const int replaysVoice = watcher->world().audio().createVoice();
    watcher->world().audio().play(replaysVoice, engine::ClipId{"sfx_hit"}, 1.0f, true);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    watcher->pollEvents();
    EXPECT_TRUE(mixer.isPaused(replaysVoice));
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    watcher->pollEvents();
    EXPECT_FALSE(mixer.isPaused(replaysVoice));
    EXPECT_TRUE(mixer.isPaused(playersVoice)) << "the player's sound must hold until the replay is left";
    // What the replay shares is filed aside, never among the player's pictures.
    const std::filesystem::path shot = scratch_->path() / "shot.png";
    std::ofstream(shot) << "png";
    EXPECT_FALSE(watcher->world().gallery().insertImage(shot, "Gapwing_shot", "").empty());
    watcher->world().gallery().scanFile(shot);
    EXPECT_FALSE(std::filesystem::exists(scratch_->path() / "watching" / "pictures"));
    EXPECT_TRUE(watcher->gallery().scanned().empty());
    // So is what it writes: its screenshot and the copy of it go to storage
    // of the replay's own, gone when the replay is left.
    engine::Storage& watchedStorage = watcher->world().storage();
    const std::filesystem::path watchedRoot = watchedStorage.storageRoot();
    ASSERT_NE(watchedRoot, watcher->storage().storageRoot());
    ASSERT_TRUE(std::filesystem::exists(watchedStorage.persistentDataPath()));
    std::ofstream(watchedStorage.persistentDataPath() / "screenshot.png") << "png";
    ASSERT_EQ(watchedStorage.createFolders(watchedRoot / "Pictures" / "Gapwing"), engine::FileResult::done);
    EXPECT_EQ(watchedStorage.copyFile(watchedStorage.persistentDataPath() / "screenshot.png",
                                      watchedRoot / "Pictures" / "Gapwing" / "shot.png"),
              engine::FileResult::done);
    const std::uint64_t playerFrames = watcher->playerWorld().frameCount();
    // The replay plays as it was recorded, the player's world held still.
    watcher->playback()->setFast(true);
    for (int shown = 0; shown < 60; ++shown) {
        watcher->pollEvents();
        watcher->stepWorld();
        const std::uint64_t stepped = watcher->world().frameCount();
        ASSERT_EQ(engine::dumpJsonText(sim::traceLine(watcher->world(), static_cast<std::int64_t>(stepped))),
                  live_->trace[stepped - 1]);
        if (shown == 59) {
            watcher->draw();
            sdltest::savePicture(watcher->readFrame(), "watch-best-run-playing");
            watcher->present();
        }
    }
    EXPECT_EQ(watcher->playerWorld().frameCount(), playerFrames);
    pushMouse(true, 270, 480);  // the window's own clicks reach neither world
    pushMouse(false, 270, 480);
    pushKey(SDLK_ESCAPE);
    EXPECT_TRUE(watcher->pollEvents()) << "Escape leaves the replay, not the game";
    EXPECT_EQ(watcher->playback(), nullptr);
    EXPECT_EQ(&watcher->world(), &watcher->playerWorld());
    EXPECT_FALSE(std::filesystem::exists(watchedRoot)) << "the replay's storage goes with it";
    EXPECT_EQ(playersFiles(scratch_->path() / "watching"), filesBeforeWatching);
    EXPECT_FALSE(mixer.isPaused(playersVoice));
    mixer.stop(playersVoice);
    mixer.releaseVoice(playersVoice);

    for (; frame <= 900; ++frame) {
        ASSERT_EQ(playerFrame(*watcher, watcherBot, frame), playerFrame(*player, playerBot, frame))
            << "the players' runs part at frame " << frame;
    }
    EXPECT_EQ(watcher->world().settings().snapshot(), player->world().settings().snapshot());
}

}  // namespace
