// The title's offer to watch a best run, and the corner that says how a
// replay plays: what they show, where a press lands, what they ask for.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/common/BestRuns.h"
#include "platform/common/ReplayPlayback.h"
#include "platform/common/WatchBestRunEntry.h"

namespace {

using platform::WatchBestRunEntry;

// A press inside the panel of that index (by its rect, as a host hit-tests).
auto pressOn(const WatchBestRunEntry& entry, std::size_t index) {
    // The rect is copied, so the returned predicate still matches that spot after the entry
    // changes. Index 0 is the offer to watch and index 1 the arrow; `at` throws if the scene has
    // no such panel.
    const engine::UiRect target = entry.panels(WatchBestRunEntry::kScene).at(index).rect;
    return [target](const engine::UiRect& rect) {
        return rect.position == target.position && rect.size == target.size;
    };
}
const auto kPressElsewhere = [](const engine::UiRect&) { return false; };

// Before `setStages` there is nothing to offer. The predicate here accepts every rect, so a false
// from `pressAt` means that no panel was there to hit, not that the press missed.
TEST(WatchBestRunEntry, IsShownOnlyOnTheTitleAndOnlyWithABestRun) {
    WatchBestRunEntry entry;
    EXPECT_TRUE(entry.panels("Intro").empty());
    EXPECT_FALSE(entry.pressAt("Intro", [](const engine::UiRect&) { return true; }));
    entry.setStages({"Stage3"});
    ASSERT_EQ(entry.panels("Intro").size(), 1u);  // one stage: nothing to choose between
    EXPECT_EQ(entry.panels("Intro")[0].text.text, "WATCH BEST RUN: STAGE 3");
    for (const char* scene : {"Level", "Stage3", "Over", ""}) {
        EXPECT_TRUE(entry.panels(scene).empty()) << scene;
        EXPECT_FALSE(entry.pressAt(scene, [](const engine::UiRect&) { return true; })) << scene;
    }
    EXPECT_FALSE(entry.takeRequest());
}

// With three stages, two presses on the arrow go from Stage1 through Stage2 to Stage10, and a
// third wraps round to Stage1. Only a press on panel 0 files a request, and `takeRequest` clears
// it as it hands it over.
TEST(WatchBestRunEntry, ThePressAsksOnceForTheChosenStageAndTheArrowChoosesTheNext) {
    WatchBestRunEntry entry;
    entry.setStages({"Stage1", "Stage2", "Stage10"});
    ASSERT_EQ(entry.panels("Intro").size(), 2u);
    EXPECT_FALSE(entry.pressAt("Intro", kPressElsewhere));
    EXPECT_TRUE(entry.pressAt("Intro", pressOn(entry, 1)));
    EXPECT_TRUE(entry.pressAt("Intro", pressOn(entry, 1)));
    EXPECT_EQ(entry.panels("Intro")[0].text.text, "WATCH BEST RUN: STAGE 10");
    EXPECT_FALSE(entry.takeRequest());  // choosing is not watching
    EXPECT_TRUE(entry.pressAt("Intro", pressOn(entry, 0)));
    EXPECT_EQ(entry.takeRequest(), "Stage10");
    EXPECT_FALSE(entry.takeRequest());
    EXPECT_TRUE(entry.pressAt("Intro", pressOn(entry, 1)));  // round to the first again
    EXPECT_EQ(*entry.chosenStage(), "Stage1");
}

// A new list keeps the choice if the chosen stage is still in it: Stage2 survives the arrival of
// Stage4. Once Stage2 is gone, the choice falls to what is left.
TEST(WatchBestRunEntry, TheChosenStageStaysChosenWhileItHasABestRun) {
    WatchBestRunEntry entry;
    entry.setStages({"Stage1", "Stage2"});
    entry.pressAt("Intro", pressOn(entry, 1));
    entry.setStages({"Stage1", "Stage2", "Stage4"});
    EXPECT_EQ(*entry.chosenStage(), "Stage2");
    entry.setStages({"Stage4"});
    EXPECT_EQ(*entry.chosenStage(), "Stage4");
    entry.setStages({});
    // Null means no stage is chosen, so callers must check it before they dereference it.
    EXPECT_EQ(entry.chosenStage(), nullptr);
    EXPECT_TRUE(entry.panels("Intro").empty());
}

TEST(WatchBestRunEntry, NamesStagesAsThePlayerReadsThemAndInTheOrderTheyArePlayed) {
    EXPECT_EQ(WatchBestRunEntry::label("Stage3"), "STAGE 3");
    EXPECT_EQ(WatchBestRunEntry::label("Stage10"), "STAGE 10");
    EXPECT_EQ(WatchBestRunEntry::label("Custom"), "CUSTOM");
    EXPECT_EQ(WatchBestRunEntry::label("7"), "7");
    // Plain string order would put Stage10 before Stage2; `comesBeforeInPlay` has to compare the
    // numbers as numbers.
    std::vector<std::string> stages{"Stage10", "Stage2", "Custom", "Stage1", "Stage9"};
    std::sort(stages.begin(), stages.end(), platform::comesBeforeInPlay);
    EXPECT_EQ(stages, (std::vector<std::string>{"Custom", "Stage1", "Stage2", "Stage9", "Stage10"}));
}

TEST(ReplayIndicator, SaysHowTheReplayPlays) {
    platform::Replay replay;
    replay.frames = 10;
    platform::ReplayPlayback playback(replay);
    EXPECT_EQ(playback.indicator(0).text.text, "REPLAY 1x");
    playback.setFast(true);
    EXPECT_EQ(playback.indicator(0).text.text, "REPLAY 4x");
    playback.togglePause();
    EXPECT_EQ(playback.indicator(0).text.text, "PAUSED");
    playback.togglePause();
    // Frame 10 of 10 is already past the end, since frames count from 0. The end also outranks the
    // speed, as fast play is still on here.
    EXPECT_EQ(playback.indicator(10).text.text, "REPLAY OVER");
    // The top left corner, above the stages' score and status lines.
    const engine::UiRect corner = playback.indicator(0).rect;
    EXPECT_EQ(corner.anchor, glm::vec2(0.0f, 1.0f));
    // The position is the rect's centre, so this is its bottom edge: at most 40 units below the
    // top of the screen.
    EXPECT_GE(corner.position.y - corner.size.y / 2.0f, -40.0f);
}

}  // namespace
