/*
 * Puts damaged, unreadable or leftover files into a settings folder, opens a store on it and
 * checks what is left on disk, in memory and in the log. Opening does the work: what cannot be
 * loaded is renamed with a damaged prefix and logged in one line, while temporary files of a dead
 * writer vanish without a line. Files therefore have to be written before openStore is called. The
 * log lines gather in the fixture's logLines, across all stores a test opens.
 */
#include "SettingsTestSupport.h"

#include "engine/PrintableText.h"

namespace settings_test {
namespace {

constexpr std::string_view kDamagedPrefix = "settings.json.damaged-";

struct DamagedCase {
    std::string name;
    std::string content;
    std::string problem;  // expected in the log line
};

// GoogleTest prints the parameter through this; the name stands in for contents that can be binary
// or 200,000 brackets long.
std::ostream& operator<<(std::ostream& out, const DamagedCase& damaged) { return out << damaged.name; }

class DamagedFileTest : public SettingsFolderTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedFileTest, IsMovedAsideWithItsBytesReportedOnceAndDefaultsAreUsed) {
    fs::create_directories(dataDir());
    writeFile(settingsFile(), GetParam().content);

    const auto store = openStore();

    EXPECT_TRUE(store->snapshot().empty()) << "nothing of a damaged file is loaded";
    EXPECT_EQ(store->getInt("CUSTOM_SPEED", 5), 5);
    EXPECT_FALSE(fs::exists(settingsFile()));
    const std::vector<std::string> copies = namesStartingWith(dataDir(), kDamagedPrefix);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(dataDir() / copies[0]), GetParam().content);

    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find(settingsFile().string()), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find(GetParam().problem), std::string::npos) << logLines[0];
    EXPECT_NE(logLines[0].find(copies[0]), std::string::npos) << logLines[0];
    EXPECT_EQ(logLines[0].find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(engine::printable(logLines[0]), logLines[0]) << "no raw control or non-UTF-8 bytes";

    // The game goes on and its next save starts a new file beside the copy.
    store->setInt("SCORE", 100);
    // Saving is possible again because the damaged file was moved out of the way; the copy must
    // keep its bytes through this save.
    ASSERT_TRUE(store->save());
    EXPECT_EQ(openStore()->getInt("SCORE"), 100);
    EXPECT_EQ(readFile(dataDir() / copies[0]), GetParam().content);
}

const std::string kOutside = "outside the 32-bit range";
const std::string kNotInteger = "not an integer";
const std::string kNotNumber = "not a number";
const std::string kNotJson = "not valid JSON";

// nestedArrays(2) gives {"SCORE": [[]]}: the brackets balance, so the text is well-formed and the
// expected complaint is about depth, not syntax. A negative depth would turn into a huge size in
// the cast.
std::string nestedArrays(int depth) {
    return R"({"SCORE": )" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

// The contents differ in what is wrong with them. 2147483648 is one above the largest 32-bit
// integer, 2147483647, and 1.0 is refused although its value is whole. Binary passes its length of
// 4 because its second byte is zero and would otherwise end the string after one byte. In the last
// case a two-byte character follows 38 letters, so a message that quotes only the start of the key
// could split it; the printable check in the test would notice.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedFileTest,
    ::testing::Values(DamagedCase{"OneAboveInt32Max", R"({"SCORE": 2147483648})", kOutside},
                      DamagedCase{"OneBelowInt32Min", R"({"SCORE": -2147483649})", kOutside},
                      DamagedCase{"BeyondSixtyFourBits", R"({"SCORE": 100000000000000000000})", kOutside},
                      DamagedCase{"Fraction", R"({"SCORE": 1.5})", kNotInteger},
                      DamagedCase{"WholeNumberWrittenAsFloat", R"({"SCORE": 1.0})", kNotInteger},
                      DamagedCase{"String", R"({"SCORE": "x"})", kNotNumber},
                      DamagedCase{"Boolean", R"({"SOUND": true})", kNotNumber},
                      DamagedCase{"OneBadValueAmongGoodOnes", R"({"A": 1, "B": null, "C": 3})", kNotNumber},
                      DamagedCase{"KeyNotAString", R"({1: 2})", kNotJson},
                      DamagedCase{"Array", R"([1, 2])", "a JSON array, not an object"},
                      DamagedCase{"Empty", "", kNotJson},
                      DamagedCase{"CutShort", R"({"SCORE": 12)", kNotJson},
                      DamagedCase{"TrailingText", R"({"SCORE": 12} more)", kNotJson},
                      DamagedCase{"Binary", std::string("\xff\x00\x13\x80", 4), kNotJson},
                      DamagedCase{"BeyondADouble", R"({"SCORE": 1e999})", "number overflow"},
                      DamagedCase{"BeyondADoubleInCapitals", R"({"A": 1, "B": 9E977})", "number overflow"},
                      DamagedCase{"NestedVeryDeep", nestedArrays(100000), "nested deeper than"},
                      DamagedCase{"NestedJustTooDeep", nestedArrays(200), "nested deeper than"},
                      DamagedCase{"RawByteInAKey", "{\"SC\xc3\x28RE\": 1}", kNotJson},
                      DamagedCase{"EscapeSequenceAfterTheValue", "{\"SCORE\": 1}\x1b[2J", kNotJson},
                      DamagedCase{"LongKeyCutInsideACharacter",
                                  R"({")" + std::string(38, 'a') + "\xc3\xa9\": true}", kNotNumber}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

using DamagedFileKeepingTest = SettingsFolderTest;

TEST_F(DamagedFileKeepingTest, ASecondDamagedFileNeverReplacesTheFirstCopy) {
    fs::create_directories(dataDir());
    writeFile(settingsFile(), "first damage");
    // The returned store is dropped at once; opening alone moves the file aside.
    openStore();
    writeFile(settingsFile(), "second damage");
    openStore();

    const std::vector<std::string> copies = namesStartingWith(dataDir(), kDamagedPrefix);
    ASSERT_EQ(copies.size(), 2u);
    std::vector<std::string> contents = {readFile(dataDir() / copies[0]), readFile(dataDir() / copies[1])};
    // Which copy is listed first is not part of the rule, so the contents are sorted before
    // comparing.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(DamagedFileKeepingTest, UnreadableFileIsMovedAsideToo) {
    // A folder in the file's place cannot be read as a file, even by root.
    fs::create_directories(settingsFile());
    // This file shows later that the folder was moved whole, with its contents.
    writeFile(settingsFile() / "inside.txt", "kept");

    const auto store = openStore();

    EXPECT_TRUE(store->snapshot().empty());
    const std::vector<std::string> copies = namesStartingWith(dataDir(), kDamagedPrefix);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readFile(dataDir() / copies[0] / "inside.txt"), "kept");
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("is not a regular file"), std::string::npos) << logLines[0];
    EXPECT_TRUE(store->save());
}

TEST_F(DamagedFileKeepingTest, LeftoversOfAKilledSaveAreIgnoredAndCleared) {
    fs::create_directories(dataDir());
    writeFile(settingsFile(), R"({"SCORE": 7})");
    // One cut off mid-write, one complete but never renamed: neither is the store.
    const std::string writer = std::to_string(deadProcessId());
    writeFile(dataDir() / ("settings.json.tmp-" + writer + "-a1B2c3"), R"({"SCORE": 9)");
    writeFile(dataDir() / ("settings.json.tmp-" + writer + "-Zz9Yy8"), R"({"SCORE": 9})");
    // Only this leftover is aged, yet both must be gone at the end. Ageing follows the write,
    // since writing sets a new modification time.
    makeOld(dataDir() / ("settings.json.tmp-" + writer + "-Zz9Yy8"));
    // Must survive: only the store's own temporary names may be cleared.
    writeFile(dataDir() / "notes.txt", "not ours");

    const auto store = openStore();

    EXPECT_EQ(store->snapshot(), (std::map<std::string, std::int32_t>{{"SCORE", 7}}));
    EXPECT_TRUE(logLines.empty());
    EXPECT_EQ(listFolder(dataDir()), (std::vector<std::string>{"notes.txt", "settings.json"}));
}

TEST_F(DamagedFileKeepingTest, LeftoverWithoutAStoreGivesAFreshStore) {
    fs::create_directories(dataDir());
    const fs::path leftover = dataDir() / ("settings.json.tmp-" + std::to_string(deadProcessId()) + "-a1B2c3");
    // Complete, valid JSON, and still not adopted as the store: a temporary file counts only once
    // it has been renamed.
    writeFile(leftover, R"({"SCORE": 9})");
    makeOld(leftover);

    EXPECT_TRUE(openStore()->snapshot().empty());
    EXPECT_TRUE(logLines.empty());
    EXPECT_TRUE(listFolder(dataDir()).empty());
}

}  // namespace
}  // namespace settings_test
