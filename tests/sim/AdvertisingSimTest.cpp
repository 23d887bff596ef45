// Advertising in the shipped game, through `gapwing sim`: the title's
// interstitial and its gate on the menu buttons, the banner by scene, the
// SDK calls in the summary and one advertising component however often the
// title comes back.

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTestSupport.h"

namespace simtest {
namespace {

using nlohmann::json;

std::vector<std::string> logOf(const json& summary) {
    std::vector<std::string> lines;
    for (const json& entry : summary.at("log")) {
        lines.push_back(entry.at("line").get<std::string>());
    }
    return lines;
}

// The conditional binds looser than && and ==, so an entry counts only when both its call and its
// format match.
int countCalls(const json& summary, const std::string& call, const std::string& format) {
    int count = 0;
    for (const json& entry : summary.at("ads")) {
        count += entry.at("call") == call && entry.at("format") == format ? 1 : 0;
    }
    return count;
}

// Keeps the last load at or before the frame, which relies on the loads being listed in frame
// order. With Intro loaded in frame 1 and Level in frame 13, frame 12 gives Intro and frame 13
// gives Level; a frame before the first load gives an empty string.
std::string sceneAt(const json& summary, int frame) {
    std::string scene;
    for (const json& load : summary.at("loads")) {
        if (load.at("frame").get<int>() <= frame) {
            scene = load.at("scene").get<std::string>();
        }
    }
    return scene;
}

TEST(AdvertisingSim, AFailedInterstitialLeavesTheTitleWithoutOneAndTheButtonsOpen) {
    const ScratchDir dir;
    // The failure comes eight frames before the press, so the press meets a title that already
    // knows no interstitial is coming.
    const std::string script = dir.write("in.txt",
                                         "1 ad interstitial fail-load No fill\n"
                                         "9 press BUTTON_PLAY\n");
    const SimResult result = runSim({"--scene", "Intro", "--frames", "30", "--input", script});
    ASSERT_EQ(result.status, 0) << result.err;
    const json summary = result.summary();
    const std::vector<std::string> log = logOf(summary);
    EXPECT_NE(std::find(log.begin(), log.end(), "InterstitialFailedToLoad: No fill"), log.end());
    EXPECT_EQ(countCalls(summary, "show", "interstitial"), 0);
    EXPECT_EQ(sceneAt(summary, 30), "Level") << "the play button was not held back";
}

TEST(AdvertisingSim, ALoadedInterstitialIsShownHoldsTheButtonsUntilThenAndTurnsSoundOff) {
    const ScratchDir dir;
    // The interstitial loads in frame 9 and is shown in that frame's step; a
    // press delivered in that frame, before the step, is ignored.
    const std::string script = dir.write("in.txt",
                                         "9 press BUTTON_PLAY\n"
                                         "12 press BUTTON_PLAY\n");
    // Sound starts switched on, so the 0 read from the settings afterwards shows a change and not
    // a default.
    const SimResult result =
        runSim({"--scene", "Intro", "--frames", "30", "--set", "SOUND=1", "--input", script, "--data-dir",
                dir.path().string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const json summary = result.summary();
    EXPECT_EQ(countCalls(summary, "show", "interstitial"), 1);
    EXPECT_EQ(summary.at("settings").at("SOUND"), 0);
    const json& loads = summary.at("loads");
    // Stops the test here if there is no second load, since the next lines index it. Exactly two
    // also means that the two presses led to one scene change.
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[1].at("scene"), "Level");
    // A press takes effect in the following frame: the one of frame 12 loads Level in 13, whereas
    // an accepted press of frame 9 would have loaded it in 10.
    EXPECT_EQ(loads[1].at("frame"), 13) << "the press of frame 9 was held back, the one of frame 12 went through";
}

bool bannerHiddenOn(const std::string& scene) {
    // The rfind from position 0 is a prefix test: Stage1 and Stage10 count as numbered stages,
    // while the scene called just Stage does not and is expected to show the banner.
    const bool numberedStage = scene.rfind("Stage", 0) == 0 && scene != "Stage";
    return numberedStage || scene == "Intro" || scene == "Share" || scene == "ShareIOS";
}

// The autopilot's walk: title, level, stages, over, and the title again.
const json& menuWalk() {
    // The long run is made once, at the first call, and shared by the tests that read it; being
    // static, the summary outlives every reference handed out.
    static const json summary = [] {
        const SimResult result =
            runSim({"--scene", "Intro", "--frames", "20000", "--autopilot", "--autopilot-level", "preset3"});
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a lambda that
        // returns a value.
        EXPECT_EQ(result.status, 0) << result.err;
        return result.summary();
    }();
    return summary;
}

TEST(AdvertisingSim, TheBannerIsHiddenOnTheTitleAndStagesAndShownElsewhereOncePerScene) {
    const json& summary = menuWalk();
    const json& loads = summary.at("loads");
    std::set<std::string> seen;
    for (std::size_t index = 0; index < loads.size(); ++index) {
        const std::string scene = loads[index].at("scene").get<std::string>();
        const int from = loads[index].at("frame").get<int>();
        // A scene owns the frames from its load up to, but not including, the next load; the last
        // one has no successor and stays open-ended. A call made in the very frame of a load
        // therefore belongs to the new scene.
        const int until = index + 1 < loads.size() ? loads[index + 1].at("frame").get<int>() : INT32_MAX;
        std::vector<std::string> bannerCalls;
        for (const json& call : summary.at("ads")) {
            const int frame = call.at("frame").get<int>();
            if (frame >= from && frame < until && call.at("format") == "banner" &&
                (call.at("call") == "show" || call.at("call") == "hide")) {
                bannerCalls.push_back(call.at("call").get<std::string>());
            }
        }
        // Comparing whole lists fails on a missing call, a repeated one and the wrong kind alike.
        // It is done for each load, so a scene that comes back must make its call again.
        EXPECT_EQ(bannerCalls, std::vector<std::string>{bannerHiddenOn(scene) ? "hide" : "show"})
            << scene << " loaded in frame " << from;
        seen.insert(scene);
    }
    // Without this, a walk that got stuck early could pass having met only scenes of one kind.
    EXPECT_TRUE(seen.count("Level") && seen.count("Over") && seen.count("Stage1")) << "the walk saw both kinds";
}

TEST(AdvertisingSim, TitleLevelStageOverTitleTwiceLeavesOneAdvertisingComponent) {
    const json& summary = menuWalk();
    int titles = 0;
    for (const json& load : summary.at("loads")) {
        titles += load.at("scene") == "Intro" ? 1 : 0;
    }
    // With a single visit to the title, one initialise call would prove nothing about later copies
    // of the component.
    ASSERT_GE(titles, 2) << "the walk came back to the title";
    const json& ads = summary.at("ads");
    EXPECT_EQ(std::count_if(ads.begin(), ads.end(), [](const json& call) { return call.at("call") == "initialise"; }),
              1)
        << "only the first copy ever reached the SDK";
    // Each scene's controller asked the one component for one banner.
    EXPECT_EQ(countCalls(summary, "create", "banner"), static_cast<int>(summary.at("loads").size()));
}

}  // namespace
}  // namespace simtest
