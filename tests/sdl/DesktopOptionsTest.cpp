/*
 * Feeds argument lists to the desktop option parser and checks both outcomes. A usable list gives
 * a filled options object; an unusable one gives an empty result and leaves the reason in the
 * error string passed in. The program name is not part of the list.
 */
#include "platform/sdl/DesktopOptions.h"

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
    // A size such as 10x10 is well formed and still refused, so the parser checks the range as
    // well as the form.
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
        // A fresh string for each case, so text left by an earlier refusal cannot satisfy the
        // search below.
        std::string error;
        EXPECT_FALSE(parseDesktopOptions(c.args, error)) << c.args.front();
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
