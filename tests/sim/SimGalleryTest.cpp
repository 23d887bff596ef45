// The simulator's clock and operating-system flags, and the summary's record
// of what the gallery did when "Share" saves a picture.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTestSupport.h"

namespace {

using nlohmann::json;
using simtest::runSim;
using simtest::ScratchDir;

// `script` is the path of an input file, not its text. The extra flags are added at the end and
// must not repeat --scene, since a flag given twice there is refused.
simtest::SimResult shareRun(const std::vector<std::string>& extra, const std::string& script) {
    std::vector<std::string> args{"--scene", "Share", "--frames", "60", "--input", script};
    args.insert(args.end(), extra.begin(), extra.end());
    return runSim(args);
}

TEST(SimGallery, ApiLevel28CopiesAndScansWithFramesAndPathsFromTheStorageRoot) {
    ScratchDir scratch;
    const std::string script = scratch.write("share.txt", "2 press BUTTON_SHARE\n");
    const auto result = shareRun({"--clock", "2024-03-07T09:05:02", "--os-description", "Android OS 9 / API-28 (P)"},
                                 script);
    ASSERT_EQ(result.status, 0) << result.err;
    const json gallery = result.summary().at("gallery");
    // The press and the capture share frame 2 and the copy follows in frame 4. Date parts in the
    // name are not padded, so 09:05:02 becomes 9_5_2. Paths relative to the storage root keep the
    // scratch folder out of the expected text.
    EXPECT_EQ(gallery.at("captures"), json::parse(R"([{"frame":2,"file":"Android/data/gapwing/files/screenshot.png"}])"));
    EXPECT_EQ(gallery.at("copies"), json::parse(R"([{"frame":4,"file":"DCIM/Screenshots/screenshot_2024_3_7_9_5_2.png"}])"));
    // The copied file itself is scanned, in the same frame as the copy.
    EXPECT_EQ(gallery.at("scans"), gallery.at("copies"));
    // On this API level the picture is copied and scanned, so nothing may be inserted as well.
    EXPECT_EQ(gallery.at("inserts"), json::array());
    EXPECT_EQ(result.summary().at("log"), json::array());
}

TEST(SimGallery, DefaultDescriptionInsertsIntoTheMediaStore) {
    ScratchDir scratch;
    const std::string script = scratch.write("share.txt", "2 press BUTTON_SHARE\n");
    const auto result = shareRun({}, script);
    ASSERT_EQ(result.status, 0) << result.err;
    const json gallery = result.summary().at("gallery");
    // The insert names the captured file as its source and carries the dated name only as a title.
    // With no --clock the date is 2026-01-01 12:00:00, and by frame 4 not a full second has
    // passed.
    EXPECT_EQ(gallery.at("inserts"), json::parse(R"([{"frame":4,"file":"Android/data/gapwing/files/screenshot.png",
                                                      "title":"screenshot_2026_1_1_12_0_0.png"}])"));
    EXPECT_EQ(gallery.at("copies"), json::array());
    // The same flags print the same bytes, although each run has a root of its own.
    EXPECT_EQ(shareRun({}, script).out, result.out);
}

TEST(SimGallery, ClockMovesOnWithGameTime) {
    ScratchDir scratch;
    const std::string script = scratch.write("share.txt", "41 press BUTTON_SHARE\n");
    const auto result = shareRun({"--clock", "2024-12-31T23:59:59"}, script);
    // Starting at 23:59:59, a title ending in 0_0_0 needs at least one but less than two seconds
    // of game time. Day, month and year must all roll over with it.
    ASSERT_EQ(result.status, 0) << result.err;
    // Saved in frame 43, 42 frames (one second and a bit) after the first.
    EXPECT_EQ(result.summary().at("gallery").at("inserts").at(0).at("title"), "screenshot_2025_1_1_0_0_0.png");
}

TEST(SimGallery, DescriptionWithoutALevelIsOneLogLine) {
    ScratchDir scratch;
    const std::string script = scratch.write("share.txt", "2 press BUTTON_SHARE\n");
    const auto result = shareRun({"--os-description", "Plan 9"}, script);
    ASSERT_EQ(result.status, 0) << result.err;
    // The line belongs to frame 2, that of the press, not to frame 4 where a save would happen.
    // Comparing the whole array also proves that nothing else was logged.
    EXPECT_EQ(result.summary().at("log"),
              json::parse(R"([{"frame":2,"line":"Screenshot not saved: no API level in the system description \"Plan 9\""}])"));
}

TEST(SimGallery, WithADataFolderTheStorageRootIsItsStorageFolder) {
    ScratchDir scratch;
    const std::string script = scratch.write("share.txt", "2 press BUTTON_SHARE\n");
    // The level is found without the usual words in front of it.
    const auto result = shareRun({"--data-dir", scratch.file("data"), "--os-description", "API-28 "}, script);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(scratch.file("data")) / "storage" / "DCIM" /
                                                 "Screenshots" / "screenshot_2026_1_1_12_0_0.png"));
}

}  // namespace
