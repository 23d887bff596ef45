/*
 * Tests the store's normal life on a real temporary folder: defaults, setting, saving, reopening
 * and deleting. A second store opened on the same folder shows what has reached the disk, while
 * the first shows what is held in memory. The two may differ until save() is called.
 */
#include <cstdint>
#include <limits>

#include "SettingsTestSupport.h"

namespace settings_test {
namespace {

using Snapshot = std::map<std::string, std::int32_t>;

using FileSettingsStoreTest = SettingsFolderTest;

TEST_F(FileSettingsStoreTest, FreshFolderGivesTheDefaultsAndCreatesOnlyTheFolder) {
    // Two missing levels below dataDir(), which does not exist yet either, so opening has to
    // create the whole chain of folders.
    const auto store = openStoreIn(dataDir() / "nested" / "deeper");

    EXPECT_EQ(store->getInt("CUSTOM_SPEED", 5), 5);
    EXPECT_EQ(store->getInt("SOUND"), 0);
    EXPECT_FALSE(store->hasKey("SOUND"));
    EXPECT_TRUE(store->snapshot().empty());
    EXPECT_TRUE(logLines.empty());
    EXPECT_TRUE(fs::is_directory(dataDir() / "nested" / "deeper"));
    EXPECT_TRUE(listFolder(dataDir() / "nested" / "deeper").empty());

    // A stored 0 is present and wins over the reader's default.
    store->setInt("SOUND", 0);
    EXPECT_TRUE(store->hasKey("SOUND"));
    EXPECT_EQ(store->getInt("SOUND", 1), 0);
}

TEST_F(FileSettingsStoreTest, ValuesAndAwkwardKeysSurviveAReopen) {
    // Covers both ends of the int32 range, an empty key, and characters that JSON must escape. The
    // last key is split into two literals because the hex escape would otherwise take in the
    // letters "de" as further hex digits.
    const Snapshot written = {
        {"HI_SCORE", 99999999},
        {"MAX", std::numeric_limits<std::int32_t>::max()},
        {"MIN", std::numeric_limits<std::int32_t>::min()},
        {"", 0},
        {"with \"quotes\", a \\ and a\nline break", -1},
        {"\xc3\xbcnic\xc3\xb8" "de", 7},
    };
    {
        const auto store = openStore();
        for (const auto& [key, value] : written) {
            store->setInt(key, value);
        }
        ASSERT_TRUE(store->save());
    }

    const auto reopened = openStore();
    EXPECT_EQ(reopened->snapshot(), written);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(FileSettingsStoreTest, SetIsVisibleAtOnceButOnlySaveReachesTheFile) {
    const auto store = openStore();
    store->setInt("SCORE", 100);
    EXPECT_EQ(store->getInt("SCORE"), 100);
    EXPECT_FALSE(fs::exists(settingsFile()));
    EXPECT_FALSE(openStore()->hasKey("SCORE"));

    ASSERT_TRUE(store->save());
    store->setInt("SCORE", 200);
    EXPECT_EQ(store->getInt("SCORE"), 200);
    EXPECT_EQ(openStore()->getInt("SCORE"), 100);
}

TEST_F(FileSettingsStoreTest, FileIsSortedAndOneKeyPerLine) {
    const auto store = openStore();
    store->setInt("b", 2);
    store->setInt("a", -1);
    store->setInt("C", 3);
    ASSERT_TRUE(store->save());

    // The order is by byte value, so upper-case "C" comes before "a" although it was set last.
    EXPECT_EQ(readFile(settingsFile()), "{\n  \"C\": 3,\n  \"a\": -1,\n  \"b\": 2\n}\n");
    EXPECT_EQ(listFolder(dataDir()), std::vector<std::string>{"settings.json"});
}

TEST_F(FileSettingsStoreTest, DeleteAllLastsOnlyOnceSaved) {
    {
        const auto store = openStore();
        store->setInt("HI_SCORE", 500);
        store->setInt("UNLOCK_STAGE_2", 1);
        ASSERT_TRUE(store->save());
        store->deleteAll();
        EXPECT_FALSE(store->hasKey("HI_SCORE"));
        // deleteAll() has emptied only this store's memory; a fresh store still reads 500 from the
        // file.
        EXPECT_EQ(openStore()->getInt("HI_SCORE"), 500);
        ASSERT_TRUE(store->save());
    }

    EXPECT_EQ(readFile(settingsFile()), "{}\n");
    EXPECT_TRUE(openStore()->snapshot().empty());
    EXPECT_TRUE(logLines.empty());
}

}  // namespace
}  // namespace settings_test
