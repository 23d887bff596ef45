// The share path against hostile names, planted links and a full disk:
// nothing outside the picture's own file is ever deleted or written, and a
// picture that could not be written whole is never reported as saved.

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FileSizeLimit.h"
#include "platform/common/PictureCopy.h"
#include "platform/common/RootedStorage.h"
#include "share/ShareScene.h"

namespace sharetest {
namespace {

namespace fs = std::filesystem;

// Gives an empty string when the file cannot be opened, so a deleted file fails a comparison with
// its old text.
std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// --- names that must not reach a delete ---

struct RefusedName {
    const char* name;
    std::string screenshotName;
    // The folder that an unguarded delete would take (relative to the data folder).
    const char* folderAtRisk;
    // A part of the log line, searched for after the press.
    const char* problem;
};

// The folder at risk is where each name leads once joined to the data folder; "." is the data
// folder itself. "shots/" and "shots" lead to the same folder but expect different messages, since
// the first is already refused for its trailing separator. The last name has 256 characters, one
// more than common file systems allow.
const RefusedName kRefusedNames[] = {
    {"Empty", "", ".", "is empty"},
    {"FolderSeparatorAtTheEnd", "shots/", "shots", "names a folder"},
    {"ClimbsToDcim", "../../../../DCIM", "../../../../DCIM", "leaves the persistent data folder"},
    {"ClimbsAndComesBack", "../files", ".", "leaves the persistent data folder"},
    {"Dot", ".", ".", "names a folder"},
    {"AnExistingFolder", "shots", "shots", "is not a file"},
    {"TooLongForAFileName", std::string(256, 'a'), ".", "is too long"},
};

class RefusedScreenshotName : public ::testing::TestWithParam<RefusedName> {};

TEST_P(RefusedScreenshotName, DeletesNothingLogsOneLineAndKeepsTheMenu) {
    ShareScene scene;
    // Resolves the ".." parts in the text alone, so the folders on the way need not exist.
    const fs::path atRisk = (scene.dataFolder() / GetParam().folderAtRisk).lexically_normal();
    // The folder has to exist beforehand, or the check that it survived would prove nothing.
    fs::create_directories(atRisk);
    scene.screenshotName() = GetParam().screenshotName;
    // Taken after the set-up, so that only lines from the press are counted.
    const std::size_t linesBefore = scene.platform.log().lines().size();

    scene.press();
    // press() has already stepped one frame; three more give a late delete or capture the chance
    // to show.
    scene.step(3);

    EXPECT_TRUE(fs::is_directory(atRisk)) << atRisk;
    EXPECT_TRUE(fs::is_directory(scene.dataFolder()));
    EXPECT_TRUE(scene.menu->activeSelf());
    EXPECT_TRUE(scene.platform.capture().requests().empty());
    const std::vector<std::string>& lines = scene.platform.log().lines();
    // Fatal on a mismatch, because the checks below read the last line as the one this press
    // logged.
    ASSERT_EQ(lines.size(), linesBefore + 1);
    EXPECT_NE(lines.back().find("Screenshot not taken"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find(GetParam().problem), std::string::npos) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedScreenshotName, ::testing::ValuesIn(kRefusedNames),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a link planted where a temporary file used to be named ---

TEST(PlantedTemporaryLink, IsNeverWrittenThroughAndThePictureIsStillSaved) {
    ShareScene scene;
    // Lies beside the storage root, inside the test's own folder, so it is removed with the scene.
    const fs::path outside = scene.folder.path() / "precious.txt";
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // press.
    std::ofstream(outside) << "keep me";
    fs::create_directories(scene.dataFolder());
    fs::create_symlink(outside, scene.dataFolder() / "screenshot.png.part");

    scene.press();
    scene.stepUntilMenuShows();

    EXPECT_EQ(contentOf(outside), "keep me");
    // Exactly one insert: the planted link neither stops the picture nor causes a second one.
    EXPECT_EQ(scene.platform.gallery().inserts().size(), 1u);
    EXPECT_GT(fs::file_size(scene.dataFolder() / "screenshot.png"), 8u);
}

// --- a full disk ---

TEST(FullDisk, ACopyIntoDcimLeavesNoBrokenPictureAndSaysItFailed) {
    ShareScene scene({.operatingSystem = "Android OS 9 / API-28 (PPR1)"});
    fs::create_directories(scene.dataFolder());
    const std::string picture(4096, 'p');
    std::ofstream(scene.dataFolder() / "picture.png", std::ios::binary) << picture;
    fs::create_directories(scene.screenshots());
    const fs::path copy = scene.screenshots() / "copy.png";
    engine::FileResult result;
    {
        // The 4096-byte source is written before the limit of 100 is set, and the block ends the
        // limit before the checks run.
        const test_support::FileSizeLimit fullDisk(100);
        result = scene.platform.storage().copyFile(scene.dataFolder() / "picture.png", copy);
    }
    EXPECT_EQ(result, engine::FileResult::failed);
    // symlink_status also sees a dangling link, which a plain exists() would report as absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy))) << "a broken copy would block the name";
    EXPECT_TRUE(fs::is_empty(scene.screenshots()));
}

// Calls copyPicture directly, without a scene. The checks rest on the error text and the folder,
// not on a return value.
TEST(FullDisk, FilingIntoThePicturesFolderLeavesNothingAndSaysWhy) {
    TemporaryFolder folder;
    const fs::path picture = folder.path() / "screenshot.png";
    std::ofstream(picture, std::ios::binary) << std::string(4096, 'p');
    const fs::path pictures = folder.path() / "Pictures";
    fs::create_directories(pictures);
    std::string error;
    {
        const test_support::FileSizeLimit fullDisk(100);
        platform::copyPicture(picture, pictures, "shot", error);
    }
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_empty(pictures));
}

TEST(FullDisk, TheHeadlessCaptureKeepsNoPartialFile) {
    ShareScene scene;
    // Created here because is_empty() throws on a missing folder.
    fs::create_directories(scene.dataFolder());
    {
        // Stays in force over the press and two more frames, so the whole capture runs under it.
        const test_support::FileSizeLimit fullDisk(10);
        scene.press();
        scene.step(2);
    }
    EXPECT_FALSE(fs::exists(scene.dataFolder() / "screenshot.png"));
    // Catches a leftover under any name, not just screenshot.png.
    EXPECT_TRUE(fs::is_empty(scene.dataFolder())) << "a temporary file was left behind";
    // A picture that was not written whole must not be announced to the gallery either.
    EXPECT_TRUE(scene.platform.gallery().inserts().empty());
}

}  // namespace
}  // namespace sharetest
