// Whole runs of `gapwing sim` on the small scene in tests/sim/scenes.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SimTestSupport.h"

namespace {

using nlohmann::json;
using simtest::runSim;
using simtest::ScratchDir;

// Puts the fixture scene folder and the "Widgets" scene in front of the options in `more`, so a
// test states only what it varies. The order of `more` is kept, which matters to the test that
// checks the order of the watches.
std::vector<std::string> widgets(std::vector<std::string> more) {
    std::vector<std::string> args{"--scenes", simtest::fixtureScenes().string(), "--scene", "Widgets"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Four frames give four watch lines and one summary line, hence five. The order of the two watches
// is checked on the raw text of the first line, because nlohmann's default json object sorts its
// keys and the parsed form no longer shows the printed order.
TEST(SimRun, WatchLinesFirstThenTheSummaryAsTheLastLine) {
    const simtest::SimResult result =
        runSim(widgets({"--frames", "4", "--watch", "Block.position", "--watch", "Label.Text.text"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.err.empty()) << result.err;
    const std::vector<std::string> lines = result.lines();
    // Has to stop the test on a wrong count, since the loop indexes up to lines[3]. Frames count
    // from 1 and the vector from 0, so frame 4 is read from lines[3].
    ASSERT_EQ(lines.size(), 5u);
    for (int frame = 1; frame <= 4; ++frame) {
        const json line = json::parse(lines[frame - 1]);
        EXPECT_EQ(line.at("frame"), frame);
        EXPECT_EQ(line.at("scene"), "Widgets");
        EXPECT_EQ(line.at("watch").at("Block.position"), json::parse("[10.0, 20.0, 0.0]"));
        EXPECT_EQ(line.at("watch").at("Label.Text.text"), "HELLO");
    }
    // The watched values keep the order of the command line.
    EXPECT_LT(lines[0].find("Block.position"), lines[0].find("Label.Text.text"));

    const json summary = result.summary();
    EXPECT_EQ(summary.at("frames"), 4);
    EXPECT_EQ(summary.at("scene"), "Widgets");
    EXPECT_EQ(summary.at("quit"), false);
    // No seed is passed, so this pins the default.
    EXPECT_EQ(summary.at("seed"), 1);
    // The starting scene is recorded as a load in frame 1, not as something done before the run;
    // the run of zero frames shows the other side of this rule.
    EXPECT_EQ(summary.at("loads"), json::parse(R"([{"frame": 1, "scene": "Widgets"}])"));
    EXPECT_TRUE(summary.at("log").is_array());
    EXPECT_TRUE(summary.at("settings").is_object());
    EXPECT_EQ(summary.at("notes"), json::array());
}

// A watch that finds no object or component still has to appear, with null as its value: at()
// throws on an absent key, so a watch dropped from the line would fail here too. Null is also kept
// apart from false, which is a real answer, as for "Hidden.active".
TEST(SimRun, EngineWatchesReadTheObjectsParts) {
    const simtest::SimResult result = runSim(widgets(
        {"--frames", "1", "--watch", "Block.rotation", "--watch", "Block.scale", "--watch", "Block.tag", "--watch",
         "Block.active", "--watch", "Hidden.active", "--watch", "Picture.Image.sprite", "--watch",
         "BUTTON_CLOSE.Button.interactable", "--watch", "Progress.Slider.value", "--watch",
         "Block.BoxCollider.enabled", "--watch", "Label.BoxCollider.enabled", "--watch",
         "GameController.AudioSource.playing", "--watch", "GameController.MainGameScript.SCREEN_H", "--watch",
         "Label.MainGameScript.SCREEN_H", "--watch", "Nobody.position"}));
    ASSERT_EQ(result.status, 0) << result.err;
    const json watch = json::parse(result.lines().at(0)).at("watch");
    EXPECT_EQ(watch.at("Block.rotation"), json::parse("[0.0, 0.0, 90.0]"));
    EXPECT_EQ(watch.at("Block.scale"), json::parse("[2.0, 1.0, 1.0]"));
    EXPECT_EQ(watch.at("Block.tag"), "Obstacle");
    EXPECT_EQ(watch.at("Block.active"), true);
    EXPECT_EQ(watch.at("Hidden.active"), false) << "an inactive object is still watched";
    EXPECT_EQ(watch.at("Picture.Image.sprite"), "button_play");
    EXPECT_EQ(watch.at("BUTTON_CLOSE.Button.interactable"), true);
    // 0.25 has an exact binary form, so plain equality works here.
    EXPECT_EQ(watch.at("Progress.Slider.value"), 0.25);
    EXPECT_EQ(watch.at("Block.BoxCollider.enabled"), true);
    EXPECT_TRUE(watch.at("Label.BoxCollider.enabled").is_null()) << "no collider on that object";
    EXPECT_TRUE(watch.at("GameController.AudioSource.playing").is_array());
    EXPECT_EQ(watch.at("GameController.MainGameScript.SCREEN_H"), 1280);
    EXPECT_TRUE(watch.at("Label.MainGameScript.SCREEN_H").is_null()) << "no such component on that object";
    EXPECT_TRUE(watch.at("Nobody.position").is_null());
}

// The press in frame 3 ends a run that was allowed 50 frames. The frame that quits still writes
// its watch line, so three watch lines and the summary make four.
TEST(SimRun, StopsInTheFrameTheGameQuits) {
    ScratchDir scratch;
    const std::string script = scratch.write("quit.txt", "3 press BUTTON_CLOSE\n");
    const simtest::SimResult result =
        runSim(widgets({"--frames", "50", "--input", script, "--watch", "Label.Text.text"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.lines().size(), 4u);
    EXPECT_EQ(result.summary().at("frames"), 3);
    EXPECT_EQ(result.summary().at("quit"), true);
}

TEST(SimRun, PressOfAMissingButtonIsNoted) {
    ScratchDir scratch;
    const std::string script = scratch.write("press.txt", "# press nothing\n2 press NO_SUCH_BUTTON\n");
    const simtest::SimResult result = runSim(widgets({"--frames", "3", "--input", script}));
    ASSERT_EQ(result.status, 0) << result.err;
    const json notes = result.summary().at("notes");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].at("frame"), 2);
    // The script text and the line number are searched for inside the message, so the wording
    // around them is free to change.
    EXPECT_NE(notes[0].at("note").get<std::string>().find("2 press NO_SUCH_BUTTON"), std::string::npos);
    EXPECT_NE(notes[0].at("note").get<std::string>().find("line 2"), std::string::npos);
}

// With no frame run there is no watch line, and even the starting scene is missing from the loads.
TEST(SimRun, ZeroFramesGivesOnlyTheSummary) {
    const simtest::SimResult result = runSim(widgets({"--frames", "0", "--watch", "Block.position"}));
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_EQ(result.lines().size(), 1u);
    EXPECT_EQ(result.summary().at("frames"), 0);
    EXPECT_EQ(result.summary().at("loads"), json::array());
}

TEST(SimRun, TraceHoldsDrawnObjectsAndTakesTheWatches) {
    ScratchDir scratch;
    const std::string trace = scratch.file("trace.jsonl");
    const simtest::SimResult result =
        runSim(widgets({"--frames", "2", "--trace", trace, "--watch", "Label.Text.text"}));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.lines().size(), 1u) << "with a trace, stdout holds only the summary";

    std::istringstream lines(simtest::readFile(trace));
    std::vector<json> frames;
    // json::parse throws on a blank or cut line, so this loop also demands that each line of the
    // trace is a complete JSON document.
    for (std::string line; std::getline(lines, line);) {
        frames.push_back(json::parse(line));
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].at("frame"), 2);
    EXPECT_EQ(frames[1].at("scene"), "Widgets");
    // Only the active object with a mesh or collider; "Hidden" is inactive.
    EXPECT_EQ(frames[1].at("objects"),
              json::parse(R"([{"name": "Block", "tag": "Obstacle", "position": [10.0, 20.0, 0.0]}])"));
    EXPECT_EQ(frames[1].at("watch").at("Label.Text.text"), "HELLO");
}

// The second run gets no --set, so its 1 and -7 can only come from what the first run left in the
// shared folder.
TEST(SimRun, SetStoresAndSavesBeforeTheRun) {
    ScratchDir scratch;
    // file() only builds the path and creates nothing, so the run itself has to make this folder.
    const std::string dataDir = scratch.file("store");
    const simtest::SimResult first =
        runSim(widgets({"--frames", "1", "--data-dir", dataDir, "--set", "SOUND=1", "--set", "COIN1UP=-7"}));
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.summary().at("settings").at("SOUND"), 1);
    EXPECT_EQ(first.summary().at("settings").at("COIN1UP"), -7);

    ASSERT_FALSE(std::filesystem::is_empty(dataDir)) << "the settings are saved in --data-dir";
    // A later run on the same folder finds them stored.
    const simtest::SimResult second = runSim(widgets({"--frames", "1", "--data-dir", dataDir}));
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.summary().at("settings").at("SOUND"), 1);
    EXPECT_EQ(second.summary().at("settings").at("COIN1UP"), -7);
}

// The error has to name both the scene and the unknown component type, and standard output stays
// empty, without even a summary.
TEST(SimRun, BrokenSceneStopsWithItsLoadError) {
    ScratchDir scratch;
    scratch.write("Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})");
    const simtest::SimResult result =
        runSim({"--scenes", scratch.path().string(), "--scene", "Broken", "--frames", "3"});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_NE(result.err.find("Broken"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("NoSuchType"), std::string::npos) << result.err;
}

}  // namespace

namespace {

// The same drag of 160 pixels down the screen is more than the swipe
// threshold on a phone 640 pixels wide and less on one 1080 wide, so only
// the narrow screen moves the craft to the near lane.
TEST(SimRun, TheScreenSizeDecidesWhetherADragIsASwipe) {
    ScratchDir scratch;
    // The drag goes from y 600 to y 440 within one frame, and the remaining frames up to 60 leave
    // the craft time to finish changing lanes.
    const std::string input = scratch.write("drag.txt", "40 mouse down 300 600\n41 mouse up 300 440\n");
    struct Row {
        const char* screen;
        double depth;
    };
    for (const Row row : {Row{"1080x1920", 0.0}, Row{"640x1136", 250.0}}) {
        SCOPED_TRACE(row.screen);
        const simtest::SimResult result =
            runSim({"--scene", "Stage5", "--frames", "60", "--screen", row.screen, "--input", input, "--watch",
                    "Player.Player_2_3DScript.floatZ"});
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<std::string> lines = result.lines();
        // Protects the index size() - 2 below, which would wrap around on fewer than two lines.
        // The last line is the summary, so the one before it holds the final frame's depth.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(json::parse(lines[lines.size() - 2]).at("watch").at("Player.Player_2_3DScript.floatZ"), row.depth);
    }
}

}  // namespace
