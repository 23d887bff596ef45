/*
 * Puts a hostile or leftover file into a fresh data folder, opens the settings store or loads the
 * ad settings over it, then checks the log, the folder and the values. Each table row becomes one
 * test through a parameterised suite, and the plant functions serve both tables. The order
 * matters: the data folder must exist before planting, and the plant must be there before the
 * store opens, because opening is what examines the settings file and clears leftovers. Messages
 * reach the checks through the fixture's logLines.
 */
#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "SettingsTestSupport.h"
#include "engine/BoundedFile.h"
#include "platform/common/AdSettings.h"
#include "platform/common/SettingsFormat.h"

namespace settings_test {
namespace {

// A file in the settings file's place that must neither hang the start nor
// be read without a bound.
struct HostileFile {
    // Also becomes the test's name, so it must be unique in its table and use only letters, digits
    // and underscores.
    const char* name;
    std::function<void(const fs::path& file)> plant;
    // Only a part of the line: the tests search for it inside the single line logged.
    const char* problem;  // what the log line says
};

// Opening a pipe for reading blocks until a writer appears, and here none does.
void plantPipe(const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }
void plantEndlessLink(const fs::path& file) { fs::create_symlink("/dev/zero", file); }
// The inner folder makes this one non-empty, so a plain remove would fail on it while a rename
// still works.
void plantFolder(const fs::path& file) { fs::create_directories(file / "inside"); }
// Sparse: larger than the bound without using the disk.
void plantHugeFile(const fs::path& file) {
    writeFile(file, "{");
    // One byte past the limit is the smallest size that counts as too large.
    fs::resize_file(file, engine::kSettingsFileLimit + 1);
}
void plantTooManyKeys(const fs::path& file) {
    std::string text = "{";
    // The <= writes one key too many: with a limit of 10000, K0 to K10000 are 10001 keys.
    for (std::size_t key = 0; key <= engine::settings_format::kMaxKeys; ++key) {
        // A comma goes before each key but the first, so the text stays valid JSON and only the
        // count is wrong.
        text += (key == 0 ? "\"K" : ",\"K") + std::to_string(key) + "\":1";
    }
    writeFile(file, text + "}");
}

// The first three rows fail on the kind of file, the last two on size or content. The 10000 is
// spelled out, so it must change together with kMaxKeys.
const HostileFile kHostileSettings[] = {
    {"Pipe", plantPipe, "is not a regular file"},
    {"LinkToAnEndlessDevice", plantEndlessLink, "is not a regular file"},
    {"Folder", plantFolder, "is not a regular file"},
    {"HugeFile", plantHugeFile, "is larger than"},
    {"TooManyKeys", plantTooManyKeys, "more than 10000 keys"},
};

class HostileSettingsFileTest : public SettingsFolderTest, public ::testing::WithParamInterface<HostileFile> {
protected:
    // An old build waits forever on a pipe: fail instead of hanging the suite.
    void SetUp() override {
        SettingsFolderTest::SetUp();
        ::alarm(60);
    }
    // An alarm left pending would end the whole process during some later test.
    void TearDown() override {
        ::alarm(0);
        SettingsFolderTest::TearDown();
    }
};

TEST_P(HostileSettingsFileTest, IsMovedAsideWithOneLineAndTheStoreStillSaves) {
    fs::create_directories(dataDir());
    GetParam().plant(settingsFile());

    const auto store = openStore();

    EXPECT_TRUE(store->snapshot().empty());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(GetParam().problem), std::string::npos) << logLines[0];
    // Looks only at names in the folder, so the moved pipe or device link is not opened again.
    EXPECT_EQ(namesStartingWith(dataDir(), "settings.json.damaged-").size(), 1u);
    store->setInt("HI_SCORE", 5);
    EXPECT_TRUE(store->save());
    // A second store has to read the 5 from disk; getting the default 0 would mean nothing was
    // saved.
    EXPECT_EQ(openStore()->getInt("HI_SCORE", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(Plants, HostileSettingsFileTest, ::testing::ValuesIn(kHostileSettings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFolderTest, SavingMoreKeysThanAFileMayHoldFailsAndKeepsTheFile) {
    const auto store = openStore();
    store->setInt("HI_SCORE", 1);
    ASSERT_TRUE(store->save());
    const std::string saved = readFile(settingsFile());
    // Together with HI_SCORE this makes kMaxKeys + 2 entries. Such a file would be refused at the
    // next open, so save() must fail instead.
    for (std::size_t key = 0; key <= engine::settings_format::kMaxKeys; ++key) {
        store->setInt("K" + std::to_string(key), 1);
    }
    EXPECT_FALSE(store->save());
    EXPECT_EQ(readFile(settingsFile()), saved);
}

// The same plants as ads.json: reported in one line and ignored.
const HostileFile kHostileAdSettings[] = {
    {"Pipe", plantPipe, "is not a regular file"},
    {"LinkToAnEndlessDevice", plantEndlessLink, "is not a regular file"},
    {"Folder", plantFolder, "is not a regular file"},
    {"HugeFile",
     [](const fs::path& file) {
         writeFile(file, "{");
         fs::resize_file(file, engine::kSmallFileLimit + 1);
     },
     "is larger than"},
};

using HostileAdSettingsTest = HostileSettingsFileTest;

// The alias gives this suite its own name and table while it shares the folder and alarm set-up.
TEST_P(HostileAdSettingsTest, IsReportedAndTheDefaultsAreUsed) {
    fs::create_directories(dataDir());
    GetParam().plant(dataDir() / "ads.json");

    const engine::AdUnitSettings units = platform::loadAdUnitSettings(
        {.dataDir = dataDir(), .environment = {}, .log = [this](const std::string& line) { logLines.push_back(line); }});

    EXPECT_EQ(units.bannerUnitId, platform::houseAdUnits().bannerUnitId);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(GetParam().problem), std::string::npos) << logLines[0];
    // symlink_status looks at the entry itself, so the link row checks the link and not the device
    // behind it.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dataDir() / "ads.json")));  // ignored, never moved
}

INSTANTIATE_TEST_SUITE_P(Plants, HostileAdSettingsTest, ::testing::ValuesIn(kHostileAdSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// Temporaries beside the settings file: only those no live writer owns go.
struct Leftover {
    const char* name;
    // Called inside the test rather than when the table is built, so a dead process's id is taken
    // just before use.
    std::function<std::string()> owner;  // the process id part of the name
    bool old;
    bool kept;
};

// Age outweighs ownership: the parent process is alive, yet its file goes once it is an hour old.
// Without an owner, age alone decides.
const Leftover kLeftovers[] = {
    {"OfAWriterThatIsGone", [] { return std::to_string(deadProcessId()) + "-"; }, false, false},
    {"OfAnotherCopyStillRunning", [] { return std::to_string(::getppid()) + "-"; }, false, true},
    {"OfThisProcess", [] { return std::to_string(::getpid()) + "-"; }, false, true},
    {"OlderThanAnySaveTakes", [] { return std::to_string(::getppid()) + "-"; }, true, false},
    {"WithoutAnOwnerButFresh", [] { return std::string(); }, false, true},
    {"WithoutAnOwnerAndOld", [] { return std::string(); }, true, false},
};

class LeftoverTemporaryTest : public SettingsFolderTest, public ::testing::WithParamInterface<Leftover> {};

TEST_P(LeftoverTemporaryTest, IsRemovedOnlyWhenNoLiveWriterOwnsIt) {
    fs::create_directories(dataDir());
    writeFile(settingsFile(), R"({"SCORE": 7})");
    const fs::path leftover = dataDir() / ("settings.json.tmp-" + GetParam().owner() + "Ab12Cd");
    // Differs from the 7 in the settings file, so loading the leftover by mistake would show.
    writeFile(leftover, R"({"SCORE": 9})");
    // Must follow the write, which sets the file's time to now.
    if (GetParam().old) {
        makeOld(leftover);
    }

    const auto store = openStore();

    EXPECT_EQ(store->getInt("SCORE", 0), 7);
    EXPECT_EQ(fs::exists(leftover), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Owners, LeftoverTemporaryTest, ::testing::ValuesIn(kLeftovers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace settings_test
