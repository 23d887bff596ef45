#include "platform/sdl/DesktopOptions.h"

#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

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
    const std::string section = all.substr(start, all.find("\n## ", start + 1) - start);

    std::vector<std::string> documented;
    const std::regex row(R"(\n\| `(--[a-z-]+))");
    for (auto it = std::sregex_iterator(section.begin(), section.end(), row); it != std::sregex_iterator(); ++it) {
        documented.push_back((*it)[1]);
    }
    ASSERT_FALSE(documented.empty());

    const std::string usage = desktop::desktopUsage();
    std::vector<std::string> listed;
    const std::regex line(R"(\n  (--[a-z-]+)( [A-Za-z]+)?)");
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), line); it != std::sregex_iterator(); ++it) {
        listed.push_back((*it)[1]);
        std::vector<std::string> args{(*it)[1]};
        if ((*it)[2].matched) {
            args.push_back((*it)[1] == "--size" ? "600x800" : (*it)[1] == "--seed" ? "7" : "x");
        }
        std::string error;
        EXPECT_TRUE(parseDesktopOptions(args, error)) << args.front() << ": " << error;
    }
    EXPECT_EQ(listed, documented) << usage;
}

}  // namespace
