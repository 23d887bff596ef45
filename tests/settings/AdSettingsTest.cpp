// The advertising units come from the data folder's "ads.json" and the
// environment, never from the code; a file that cannot be used is reported
// once and the defaults stand.

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/AdSettings.h"

namespace {

// A data folder of its own for the running test. The process id and the test name in the path keep
// tests that run in parallel apart. It can only be made inside a test, since current_test_info()
// is null elsewhere.
struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("gapwing-adsettings-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Folder() {
        // An earlier process with the same id may have left files here.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    // The stream is a temporary, so the file is flushed and closed before write returns and the
    // loader sees all of it.
    void write(const std::string& text) const { std::ofstream(path / "ads.json", std::ios::binary) << text; }
};

TEST(AdSettings, WithNothingConfiguredTheHouseUnitsStand) {
    const Folder folder;
    std::vector<std::string> lines;
    const engine::AdUnitSettings units =
        platform::loadAdUnitSettings({.dataDir = folder.path, .environment = {}, .log = [&](const std::string& line) {
                                          lines.push_back(line);
                                      }});
    EXPECT_EQ(units.bannerUnitId, platform::houseAdUnits().bannerUnitId);
    EXPECT_EQ(units.testDeviceIds.size(), 3u);
    EXPECT_TRUE(lines.empty());
}

TEST(AdSettings, TheFileSetsUnitsAndTheEnvironmentWins) {
    const Folder folder;
    folder.write(R"({"bannerUnitId": "file-banner", "interstitialUnitId": "file-inter", "testDeviceIds": ["a", "b"]})");
    // The lookup below hands out pointers into this map, so it must outlive the load.
    const std::map<std::string, std::string> environment{{"GAPWING_AD_INTERSTITIAL_UNIT", "env-inter"},
                                                         {"GAPWING_AD_TEST_DEVICES", "x,,y,z"}};
    const engine::AdUnitSettings units = platform::loadAdUnitSettings(
        {.dataDir = folder.path,
         .environment = [&](const char* name) -> const char* {
             const auto found = environment.find(name);
             return found == environment.end() ? nullptr : found->second.c_str();
         },
         .log = {}});
    EXPECT_EQ(units.bannerUnitId, "file-banner");
    EXPECT_EQ(units.interstitialUnitId, "env-inter");
    // The list from the environment replaces the one in the file instead of adding to it, and the
    // empty entry in "x,,y,z" is dropped.
    EXPECT_EQ(units.testDeviceIds, (std::vector<std::string>{"x", "y", "z"}));
}

TEST(AdSettings, AFileThatCannotBeUsedIsOneLineAndChangesNothing) {
    // Besides broken JSON this holds valid JSON of the wrong shape, a wrong value type and an
    // unknown key. Where "ok" stands beside a bad entry, the good value must not be taken either.
    // The 100000 nested brackets would exhaust the stack of a parser that recurses without a
    // limit.
    const std::vector<std::string> damaged{
        "{not json", "[1, 2]", R"({"bannerUnitId": 7})", R"({"testDeviceIds": "one"})", R"({"bannerUnit": "x"})",
        R"({"bannerUnitId": "ok", "interstitialUnitId": 1e999})", std::string(100000, '[') + std::string(100000, ']'),
        "{\"bannerUnitId\": \"ok\", \"\x01\xff\": 1}"};
    for (const std::string& text : damaged) {
        // Every round uses the same path; the folder is removed at the end of one round and made
        // anew in the next.
        const Folder folder;
        folder.write(text);
        std::vector<std::string> lines;
        const engine::AdUnitSettings units = platform::loadAdUnitSettings(
            {.dataDir = folder.path, .environment = {}, .log = [&](const std::string& line) { lines.push_back(line); }});
        EXPECT_EQ(units.bannerUnitId, platform::houseAdUnits().bannerUnitId) << text.substr(0, 40);
        ASSERT_EQ(lines.size(), 1u) << text.substr(0, 40);
        for (const char byte : lines.front()) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed and
            // would fail the comparison.
            EXPECT_GE(static_cast<unsigned char>(byte), 0x20) << "a printable message";
        }
    }
}

}  // namespace
