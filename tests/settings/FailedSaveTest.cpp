/*
 * Makes saves fail through a file size limit, a key JSON cannot hold, a spoilt folder or an
 * unusable path, and checks the same promises: save returns false, each attempt logs one line, and
 * a good file that still exists keeps its bytes. The tests on FailedSaveTest and SpoiltFolderTest
 * start from openWithGoodFile, which leaves the store's memory ahead of its file. The last two
 * tests cover stores that could not read their file at opening and must not write over it
 * afterwards.
 */
#include <csignal>
#include <functional>

#include "FileSizeLimit.h"
#include "SettingsTestSupport.h"

namespace settings_test {
namespace {

using test_support::FileSizeLimit;

constexpr std::string_view kTemporaryPrefix = "settings.json.tmp-";

class FailedSaveTest : public SettingsFolderTest {
protected:
    /// A store whose file holds a good, saved state.
    std::unique_ptr<engine::FileSettingsStore> openWithGoodFile() {
        auto store = openStore();
        store->setInt("HI_SCORE", 1200);
        store->setInt("UNLOCK_STAGE_2", 1);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that returns one.
        EXPECT_TRUE(store->save());
        goodBytes_ = readFile(settingsFile());
        // Unsaved changes: memory and file now differ, so a save that wrongly replaced the file
        // would show against goodBytes_.
        store->setInt("HI_SCORE", 99999999);
        store->setInt("A_KEY_THAT_MAKES_THE_FILE_LONGER", 1);
        return store;
    }

    void expectOneLineAboutTheFile() const {
        // An ASSERT here leaves only this helper; callers wrap it in ASSERT_NO_FATAL_FAILURE so
        // that they do not go on to index an empty logLines. The count of 1 fits only the first
        // failure of a test.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find("could not save " + settingsFile().string()), std::string::npos) << logLines[0];
        EXPECT_EQ(logLines[0].find('\n'), std::string::npos);
    }

    std::string goodBytes_;
};

TEST_F(FailedSaveTest, FullDiskKeepsThePreviousFileAndLeavesNoTemporary) {
    const auto store = openWithGoodFile();
    {
        // The quoted key "HI_SCORE" and its value 99999999 take 18 bytes already, so the file
        // cannot fit into 16. The inner block ends the limit before the save further down.
        const FileSizeLimit fullDisk(16);
        EXPECT_FALSE(store->save());
    }

    ASSERT_NO_FATAL_FAILURE(expectOneLineAboutTheFile());
    EXPECT_NE(logLines[0].find("cannot write"), std::string::npos) << logLines[0];
    EXPECT_EQ(readFile(settingsFile()), goodBytes_);
    EXPECT_EQ(listFolder(dataDir()), std::vector<std::string>{"settings.json"});
    EXPECT_EQ(store->getInt("HI_SCORE"), 99999999) << "the values stay in memory";

    // Once there is room again the same store saves what it holds.
    ASSERT_TRUE(store->save());
    EXPECT_EQ(openStore()->getInt("HI_SCORE"), 99999999);
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(FailedSaveTest, EachFailedSaveIsOneLine) {
    const auto store = openWithGoodFile();
    const FileSizeLimit fullDisk(16);
    EXPECT_FALSE(store->save());
    EXPECT_FALSE(store->save());
    EXPECT_FALSE(store->save());
    EXPECT_EQ(logLines.size(), 3u);
}

TEST_F(FailedSaveTest, KeyThatJsonCannotHoldFailsTheSaveAndKeepsTheFile) {
    const auto store = openWithGoodFile();
    // The byte 0xff occurs in no valid UTF-8 text. The bad key shows only at save, when the values
    // have to become JSON.
    store->setInt("bad \xff byte", 1);

    EXPECT_FALSE(store->save());

    ASSERT_NO_FATAL_FAILURE(expectOneLineAboutTheFile());
    EXPECT_NE(logLines[0].find("UTF-8"), std::string::npos) << logLines[0];
    EXPECT_EQ(readFile(settingsFile()), goodBytes_);
}

/// Ways the folder can be spoilt after the store was opened; each returns
/// where the previous good file now lives, if anywhere.
struct SpoiltFolder {
    std::string name;
    std::function<fs::path(const fs::path& dataDir)> spoil;
};

std::ostream& operator<<(std::ostream& out, const SpoiltFolder& spoilt) { return out << spoilt.name; }

class SpoiltFolderTest : public FailedSaveTest, public ::testing::WithParamInterface<SpoiltFolder> {};

TEST_P(SpoiltFolderTest, SaveFailsInOneLineAndTheGoodFileIsUntouched) {
    const auto store = openWithGoodFile();
    // Spoiling comes after the opening and the good save, which need a usable folder.
    const fs::path goodFile = GetParam().spoil(dataDir());

    EXPECT_FALSE(store->save());

    ASSERT_NO_FATAL_FAILURE(expectOneLineAboutTheFile());
    if (!goodFile.empty()) {
        EXPECT_EQ(readFile(goodFile), goodBytes_);
    }
    // Where a plain file stands at the data path there is no folder to list.
    if (fs::is_directory(dataDir())) {
        EXPECT_TRUE(namesStartingWith(dataDir(), kTemporaryPrefix).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SpoiltFolderTest,
    ::testing::Values(
        SpoiltFolder{"FolderGone",
                     [](const fs::path& dataDir) {
                         fs::remove_all(dataDir);
                         return fs::path{};
                     }},
        SpoiltFolder{"FolderReplacedByAFile",
                     [](const fs::path& dataDir) {
                         const fs::path moved = dataDir.string() + "-moved";
                         fs::rename(dataDir, moved);
                         writeFile(dataDir, "a plain file");
                         return moved / "settings.json";
                     }},
        // The temporary file is written, then cannot be renamed over a folder.
        SpoiltFolder{"TargetIsAFolder",
                     [](const fs::path& dataDir) {
                         // The file has to go first, or no folder could be created under its name.
                         fs::remove(dataDir / "settings.json");
                         fs::create_directories(dataDir / "settings.json" / "inside");
                         return fs::path{};
                     }}),
    [](const ::testing::TestParamInfo<SpoiltFolder>& info) { return info.param.name; });

using UnusableFolderTest = SettingsFolderTest;

TEST_F(UnusableFolderTest, StoreWorksInMemoryAndEverySaveSaysSo) {
    fs::create_directories(root());
    writeFile(root() / "plain-file", "x");
    // A path below a plain file cannot be created as a folder, whatever the user's rights.
    const fs::path impossible = root() / "plain-file" / "data";

    const auto store = openStoreIn(impossible);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(impossible.string()), std::string::npos) << logLines[0];

    store->setInt("SCORE", 5);
    EXPECT_EQ(store->getInt("SCORE"), 5);
    EXPECT_FALSE(store->save());
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_EQ(readFile(root() / "plain-file"), "x");

    // Should the folder turn up later, the file there was never read, so it
    // must not be replaced by what this store holds.
    fs::remove(root() / "plain-file");
    fs::create_directories(impossible);
    writeFile(impossible / "settings.json", R"({"HI_SCORE": 900})");
    EXPECT_FALSE(store->save());
    EXPECT_EQ(logLines.size(), 3u);
    EXPECT_EQ(readFile(impossible / "settings.json"), R"({"HI_SCORE": 900})");
}

TEST_F(UnusableFolderTest, DamagedFileThatCannotBeMovedAsideIsNeverSavedOver) {
    // Long enough that the name of the damaged copy passes the 255-byte limit
    // of a file name, short enough that a temporary name still fits.
    const std::string longName = std::string(230, 'x') + ".json";
    fs::create_directories(dataDir());
    writeFile(dataDir() / longName, "damaged");

    engine::FileSettingsStore store({
        .dataDir = dataDir(),
        .fileName = longName,
        .log = [this](std::string_view line) { logLines.emplace_back(line); },
        .timeStamp = {},
    });
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("could not be moved aside"), std::string::npos) << logLines[0];
    EXPECT_TRUE(store.snapshot().empty());

    store.setInt("SCORE", 5);
    EXPECT_FALSE(store.save());
    EXPECT_EQ(logLines.size(), 2u);
    EXPECT_EQ(readFile(dataDir() / longName), "damaged");
}

}  // namespace
}  // namespace settings_test
