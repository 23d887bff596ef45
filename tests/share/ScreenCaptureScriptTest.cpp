/*
 * Tests how a screenshot gets from the capture request into the gallery, and when the menu view
 * hides and returns. The first tests check the two pure helpers, the gallery file name and the API
 * level read from the system description. The others press the capture button in a ShareScene and
 * step it frame by frame, 0.025 s each, then look at the simulated gallery, the log and the files
 * on disk. Level 28 is expected to copy into DCIM and scan, level 29 to insert into the media
 * store. A save that cannot go on must log one line and show the menu again.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "share/ShareScene.h"

namespace sharetest {
namespace {

using game::ScreenCaptureScript;



// --- the gallery name and the API level ---

struct NameCase {
    engine::LocalTime time;
    const char* name;
};

TEST(GalleryFileName, NumbersWithoutLeadingZeros) {
    const NameCase cases[] = {
        {{2024, 3, 7, 9, 5, 2}, "screenshot_2024_3_7_9_5_2.png"},
        {{2024, 12, 31, 23, 59, 59}, "screenshot_2024_12_31_23_59_59.png"},
        {{2025, 1, 1, 0, 0, 0}, "screenshot_2025_1_1_0_0_0.png"},
        {{2024, 10, 20, 10, 30, 40}, "screenshot_2024_10_20_10_30_40.png"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ScreenCaptureScript::galleryFileName(c.time), c.name);
    }
}

struct LevelCase {
    const char* description;
    // Empty when no level can be read, which is different from any number.
    std::optional<int> level;
};

TEST(ApiLevel, ThreeCharactersAfterTheFirstDash) {
    // Exactly three characters are read, so "API-28 (PPR1" yields "28 " and the blank is dropped,
    // while "API-100" uses all three. What remains must be digits only: a sign, as in "+29" or
    // "-12", gives no level.
    const LevelCase cases[] = {
        {"Android OS 9 / API-28 (PPR1.180610.011)", 28},
        {"Android OS 10 / API-29 (QKQ1.190910.002)", 29},
        {"Android OS 14 / API-34 (UP1A)", 34},
        {"API-28", std::nullopt},   // "28" is two characters: nothing to read three from
        {"API-28 ", 28},            // blanks around the digits
        {"API- 7 ", 7},
        {"API-100", 100},
        {"a-b-29 x", std::nullopt},  // the first dash counts: "b-2"
        {"Headless", std::nullopt},
        {"API-   ", std::nullopt},
        {"API-+29", std::nullopt},
        {"API--12", std::nullopt},
        {"", std::nullopt},
    };
    for (const LevelCase& c : cases) {
        EXPECT_EQ(ScreenCaptureScript::apiLevel(c.description), c.level) << c.description;
    }
    // The headless host's own description takes the media-store path.
    EXPECT_EQ(ScreenCaptureScript::apiLevel(headless::SimulatedSystemInfo::kDefaultDescription), 29);
}

// --- the saving routine ---

TEST(ScreenCaptureScript, CaptureHidesTheMenuAndAsksForTheScreenshotInTheDataFolder) {
    ShareScene scene;
    scene.press();
    EXPECT_FALSE(scene.menu->activeSelf());
    ASSERT_EQ(scene.platform.capture().requests().size(), 1u);
    EXPECT_EQ(scene.platform.capture().requests()[0], scene.dataFolder().string() + "/screenshot.png");
    EXPECT_TRUE(std::filesystem::exists(scene.dataFolder() / "screenshot.png"));
}

TEST(ScreenCaptureScript, FirstTestForTheFileAlwaysFailsSoAnOldScreenshotIsNeverSaved) {
    ShareScene scene;
    std::filesystem::create_directories(scene.dataFolder());
    // Planted before the press: a routine that accepted any existing file would save this picture
    // on its first test.
    std::ofstream(scene.dataFolder() / "screenshot.png") << "an old picture";
    const std::uint64_t pressed = scene.press();
    EXPECT_TRUE(scene.platform.gallery().inserts().empty());  // the old file was deleted, not saved
    scene.step();
    EXPECT_TRUE(scene.platform.gallery().inserts().empty());  // 0.025 s: still waiting
    scene.step();
    ASSERT_EQ(scene.platform.gallery().inserts().size(), 1u);  // 0.05 s after Capture
    EXPECT_EQ(scene.platform.gallery().inserts()[0].frame, pressed + 2);
    EXPECT_GT(std::filesystem::file_size(scene.dataFolder() / "screenshot.png"), 8u);
}

TEST(ScreenCaptureScript, MenuViewHiddenUntilOneSecondAfterSaving) {
    ShareScene scene;
    const std::uint64_t pressed = scene.press();
    std::vector<bool> shown;
    for (int frame = 0; frame < 60; ++frame) {
        scene.step();
        shown.push_back(scene.menu->activeSelf());
    }
    const std::uint64_t saved = scene.platform.gallery().inserts().at(0).frame;
    ASSERT_EQ(saved, pressed + 2);
    // shown[0] belongs to frame pressed + 1, hence the index. With the save at pressed + 2, the
    // menu stays hidden through pressed + 41 and shows from pressed + 42, as 40 frames of 0.025 s
    // make one second.
    for (std::uint64_t frame = pressed + 1; frame <= pressed + 60; ++frame) {
        EXPECT_EQ(shown[frame - pressed - 1], frame >= saved + 40) << "frame " << frame - pressed << " after the press";
    }
}

TEST(ScreenCaptureScript, ApiLevel28CopiesIntoDcimAndScans) {
    ShareScene scene({.operatingSystem = "Android OS 9 / API-28 (PPR1)"});
    scene.press();
    scene.stepUntilMenuShows();
    const auto copy = scene.screenshots() / "screenshot_2024_3_7_9_5_2.png";
    EXPECT_TRUE(std::filesystem::is_regular_file(copy));
    ASSERT_EQ(scene.platform.gallery().scans().size(), 1u);
    // The scanned path is normalised first, so a different spelling of the same file still
    // matches.
    EXPECT_EQ(std::filesystem::weakly_canonical(scene.platform.gallery().scans()[0].file), copy);
    EXPECT_TRUE(scene.platform.gallery().inserts().empty());
    EXPECT_TRUE(scene.platform.log().lines().empty());
}

TEST(ScreenCaptureScript, ApiLevel29HandsTheScreenshotToTheMediaStore) {
    ShareScene scene({.operatingSystem = "Android OS 10 / API-29 (QKQ1)"});
    scene.press();
    scene.stepUntilMenuShows();
    ASSERT_EQ(scene.platform.gallery().inserts().size(), 1u);
    EXPECT_EQ(scene.platform.gallery().inserts()[0].title, "screenshot_2024_3_7_9_5_2.png");
    EXPECT_EQ(scene.platform.gallery().inserts()[0].file, scene.dataFolder().string() + "/screenshot.png");
    EXPECT_TRUE(scene.platform.gallery().scans().empty());
    // The media store path must not create the gallery folder itself; only the copying path needs
    // it.
    EXPECT_FALSE(std::filesystem::exists(scene.root.path() / "DCIM"));
    EXPECT_TRUE(std::filesystem::exists(scene.dataFolder() / "screenshot.png"));  // the screenshot stays
}

TEST(ScreenCaptureScript, CapturesInDifferentSecondsGetDifferentNames) {
    ShareScene scene({.operatingSystem = "API-28 "});
    scene.press();
    scene.stepUntilMenuShows();
    scene.step(40);
    scene.press();
    scene.stepUntilMenuShows();
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(scene.screenshots())) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // Saved 0.05 s after the first press, then 1 s shown, 1 s more, 0.05 s: 2 s apart.
    EXPECT_EQ(names, (std::vector<std::string>{"screenshot_2024_3_7_9_5_2.png", "screenshot_2024_3_7_9_5_4.png"}));
    EXPECT_TRUE(scene.platform.log().lines().empty());
}

// --- where a save cannot go on: one line, and the menu view shows again ---

TEST(ScreenCaptureScript, NoApiLevelInTheDescriptionShowsTheMenuAtOnce) {
    ShareScene scene({.operatingSystem = "Headless"});
    scene.press();
    // Checked without a single step: the missing level has to end the routine during the press
    // itself.
    EXPECT_TRUE(scene.menu->activeSelf());
    // Two seconds of frames, longer than a normal save and its one-second wait, show that nothing
    // carries on in the background and logs or saves later.
    scene.step(80);
    EXPECT_EQ(scene.platform.log().lines(),
              (std::vector<std::string>{"Screenshot not saved: no API level in the system description \"Headless\""}));
    EXPECT_TRUE(scene.platform.gallery().inserts().empty());
}

TEST(ScreenCaptureScript, CopyThatFindsAFileOfThatNameLeavesItAlone) {
    ShareScene scene({.operatingSystem = "API-28 "});
    std::filesystem::create_directories(scene.screenshots());
    // The scene's clock makes the file name predictable, so the clash can be set up before the
    // press.
    std::ofstream(scene.screenshots() / "screenshot_2024_3_7_9_5_2.png") << "kept";
    const std::uint64_t pressed = scene.press();
    scene.step(2);
    // Two steps bring the routine to its save. The extra second with the menu hidden follows only
    // a successful save, so after a failure the menu is already back here.
    EXPECT_TRUE(scene.menu->activeSelf());  // at once, not a second later
    EXPECT_EQ(scene.world().frameCount(), pressed + 2);
    EXPECT_EQ(scene.platform.log().lines(),
              (std::vector<std::string>{"Screenshot not saved: DCIM/Screenshots/screenshot_2024_3_7_9_5_2.png already exists"}));
    std::ifstream kept(scene.screenshots() / "screenshot_2024_3_7_9_5_2.png");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    EXPECT_TRUE(scene.platform.gallery().scans().empty());
}

TEST(ScreenCaptureScript, MediaStoreThatRefusesShowsTheMenu) {
    ShareScene scene;
    // Set before the press so that the insert, two frames later, is turned down.
    scene.platform.gallery().refuseInserts(true);
    scene.press();
    scene.step(2);
    EXPECT_TRUE(scene.menu->activeSelf());
    EXPECT_EQ(scene.platform.log().lines(),
              (std::vector<std::string>{"Screenshot not saved: the media store refused screenshot_2024_3_7_9_5_2.png"}));
}

TEST(ScreenCaptureScript, GalleryFolderThatCannotBeMadeShowsTheMenu) {
    ShareScene scene({.operatingSystem = "API-28 "});
    // A plain file named DCIM makes it impossible to create DCIM/Screenshots, even for a user with
    // full rights.
    std::ofstream(scene.root.path() / "DCIM") << "a file where the folder should be";
    scene.press();
    scene.step(2);
    EXPECT_TRUE(scene.menu->activeSelf());
    EXPECT_EQ(scene.platform.log().lines(),
              (std::vector<std::string>{"Screenshot not saved: the folder DCIM/Screenshots cannot be made"}));
}

TEST(ScreenCaptureScript, ScreenshotThatNeverAppearsEndsTheRoutineAfterTenSeconds) {
    ShareScene scene;
    // Changed before the press, because the routine asks for the capture and waits for the file
    // under this name.
    scene.screenshotName() = "no-such-folder/screenshot.png";  // the host cannot write there
    const std::uint64_t pressed = scene.press();
    // 1000 frames are 25 s, well beyond the ten seconds after which the routine gives up.
    scene.stepUntilMenuShows(1000);
    EXPECT_TRUE(scene.menu->activeSelf());
    // The lower bound catches giving up too early; the upper one allows two frames of slack around
    // the limit.
    EXPECT_GE(scene.world().frameCount(), pressed + ScreenCaptureScript::kGiveUpFrames);
    EXPECT_LE(scene.world().frameCount(), pressed + ScreenCaptureScript::kGiveUpFrames + 2);
    EXPECT_EQ(scene.platform.log().lines(),
              (std::vector<std::string>{
                  "Screenshot not saved: Android/data/gapwing/files/no-such-folder/screenshot.png never appeared"}));
}

TEST(ScreenCaptureScript, EachCaptureRunsItsOwnRoutine) {
    ShareScene scene;
    scene.press();
    // The first routine saved at frame 2 and waits until frame 42. The second press at frame 20
    // saves at about frame 22, so both inserts are done before the menu can show again.
    scene.step(20);  // half a second: the first routine waits its second
    scene.press();
    scene.stepUntilMenuShows();
    EXPECT_EQ(scene.platform.gallery().inserts().size(), 2u);
    EXPECT_EQ(scene.platform.capture().requests().size(), 2u);
}

}  // namespace
}  // namespace sharetest
