/*
 * Runs the desktop command line parser on argument lists without a program name and checks both
 * its result and the error text it fills in. The result tests false on a refusal, so it is
 * asserted before any option is read through it. The last test compares the flag table in
 * docs/cli.md, the usage text and the parser with one another, and needs the source tree on disk
 * to do so.
 */
#include "platform/sdl/DesktopOptions.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TextLines.h"

namespace {

using desktop::parseDesktopOptions;

TEST(DesktopOptions, ReadsEveryFlag) {
    std::string error;
    const auto options = parseDesktopOptions(
        {"--data-dir", "/tmp/d", "--scene", "Level", "--seed", "42", "--size", "720x1280", "--fullscreen", "--demo", "--debug-log"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->dataDir, "/tmp/d");
    EXPECT_EQ(options->scene, "Level");
    EXPECT_EQ(options->seed, 42u);
    EXPECT_EQ(options->width, 720);
    EXPECT_EQ(options->height, 1280);
    EXPECT_TRUE(options->fullscreen);
    EXPECT_TRUE(options->demo);
    EXPECT_TRUE(options->debugLog);

    const auto defaults = parseDesktopOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->scene, "Intro");
    EXPECT_EQ(defaults->width, 540);
    EXPECT_EQ(defaults->height, 960);
    EXPECT_FALSE(defaults->seed);
    EXPECT_FALSE(defaults->debugLog);
}

TEST(DesktopOptions, RefusesWhatItCannotUseNamingIt) {
    const struct {
        std::vector<std::string> args;
        const char* named;
    } cases[] = {
        {{"--bogus"}, "--bogus"},
        {{"--scene"}, "--scene needs a value"},
        {{"--seed", "-3"}, "--seed"},
        {{"--seed", "12x"}, "--seed"},
        {{"--size", "540"}, "--size"},
        {{"--size", "10x10"}, "--size"},
        {{"extra"}, "extra"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parseDesktopOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

// The flag ("--name") that starts at `at` in `line`.
std::string flagAt(const std::string& line, std::size_t at) {
    // Stops at the first character that is neither a hyphen nor a lowercase letter, so a flag with
    // a digit or capital would be cut short. From position 3 of "| `--data-dir DIR`" it gives
    // "--data-dir".
    std::size_t end = at;
    while (end < line.size() && (line[end] == '-' || (line[end] >= 'a' && line[end] <= 'z'))) {
        ++end;
    }
    return line.substr(at, end - at);
}

// --help and docs/cli.md list the same flags, and each listed flag is one
// the parser takes (with its value where the line names one).
TEST(DesktopOptions, HelpListsTheDocumentedFlagsAndTheParserTakesThem) {
    std::ifstream docs(std::string(GAPWING_SOURCE_DATA_DIR) + "/../docs/cli.md");
    ASSERT_TRUE(docs) << "docs/cli.md not found";
    std::stringstream text;
    text << docs.rdbuf();
    const std::string all = text.str();
    const auto start = all.find("## `gapwing` (the desktop game)");
    ASSERT_NE(start, std::string::npos);
    // With no later heading, find returns npos; npos minus start is still larger than the rest of
    // the text, and substr stops at the end.
    const std::string section = all.substr(start, all.find("\n## ", start + 1) - start);

    std::vector<std::string> documented;
    for (const std::string& row : linesOf(section)) {
        if (row.starts_with("| `--")) {
            documented.push_back(flagAt(row, 3));
        }
    }
    ASSERT_FALSE(documented.empty());

    const std::string usage = desktop::desktopUsage();
    std::vector<std::string> listed;
    for (const std::string& line : linesOf(usage)) {
        if (!line.starts_with("  --")) {
            continue;
        }
        const std::string flag = flagAt(line, 2);
        listed.push_back(flag);
        std::vector<std::string> args{flag};
        // A flag that takes a value names it after one blank: "  --size WxH  ...".
        const std::size_t after = 2 + flag.size();
        // For "  --size WxH", `after` is 2 + 6 = 8: a blank there and a letter at 9 mean a value.
        // A flag followed by two blanks takes none. isalpha is undefined for negative values other
        // than EOF, hence the cast.
        if (after + 1 < line.size() && line[after] == ' ' && std::isalpha(static_cast<unsigned char>(line[after + 1]))) {
            // The parser checks the form of sizes and seeds, so "x" would be refused for those
            // two.
            args.push_back(flag == "--size" ? "600x800" : flag == "--seed" ? "7" : "x");
        }
        std::string error;
        EXPECT_TRUE(parseDesktopOptions(args, error)) << args.front() << ": " << error;
    }
    // Vector equality also demands the same order in docs and help.
    EXPECT_EQ(listed, documented) << usage;
}

}  // namespace
