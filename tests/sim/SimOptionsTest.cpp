/*
 * Tests how the `gapwing sim` command line is read and refused. Accepted lines go straight to the
 * parser, and the resulting options are compared field by field. Refused ones come from a table:
 * one parameterised test runs each row and checks the single message it leaves in `error`. The
 * last two tests go through the whole command instead and look at the status and both output
 * streams; the refusal test also looks at the disk, because a refused run must leave no store or
 * trace behind.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SimTestSupport.h"
#include "campaign/Stages.h"
#include "engine/PrintableText.h"
#include "sim/SimOptions.h"

namespace {

using autopilot::AutopilotOptions;
using sim::parseSimOptions;
using sim::SimOptions;

// An empty result means the line was refused and `error` holds the reason, so tests check the
// optional before they read through it.
std::optional<SimOptions> parse(const std::vector<std::string>& args, std::string& error) {
    return parseSimOptions(args, error);
}

TEST(SimOptions, DefaultsWithoutFlags) {
    std::string error;
    const auto options = parse({}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->scene, "Intro");
    EXPECT_EQ(options->frames, 400);
    EXPECT_EQ(options->seed, 1u);
    EXPECT_FALSE(options->autopilot);
    EXPECT_TRUE(options->dataDir.empty());
    EXPECT_TRUE(options->watches.empty());
    EXPECT_EQ(options->screenWidth, 720);
    EXPECT_EQ(options->screenHeight, 1280);
}

TEST(SimOptions, EveryFlagIsRead) {
    simtest::ScratchDir scratch;
    std::string error;
    // Both spellings, `--flag value` and `--flag=value`, are mixed here. In
    // `--set=LEVEL=-2147483648` the flag ends at the first `=`, and the rest is split again into
    // key and value. Two numbers are the extremes of their types: 2^64 - 1 for the seed and -2^31
    // for a setting.
    const auto options = parse({"--scene", "Stage1", "--frames=40000", "--seed", "18446744073709551615",
                                "--data-dir", scratch.file("store"), "--set", "SOUND=1", "--set=LEVEL=-2147483648",
                                "--scenes", scratch.file(""), "--templates", scratch.file(""), "--input", "in.txt",
                                "--trace", "t.jsonl", "--watch", "Player.position", "--watch", "Player.position",
                                "--watch", "UI.Text.text", "--autopilot", "--autopilot-level", "preset3",
                                "--autopilot-no-menus", "--autopilot-touch", "--screen", "1080x2400",
                                "--clock", "2024-02-29T09:05:02", "--os-description=Android OS 9 / API-28 (P)"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->scene, "Stage1");
    EXPECT_EQ(options->frames, 40000);
    EXPECT_EQ(options->seed, 18446744073709551615u);
    EXPECT_EQ(options->dataDir, scratch.file("store"));
    // The lowest 32-bit value is written as a difference because 2147483648 alone is too large for
    // a 32-bit int literal.
    const std::vector<std::pair<std::string, std::int32_t>> settings{{"SOUND", 1}, {"LEVEL", -2147483647 - 1}};
    // The pairs are compared in order, so settings have to keep the order of the command line.
    EXPECT_EQ(options->settings, settings);
    EXPECT_EQ(options->inputFile, "in.txt");
    EXPECT_EQ(options->traceFile, "t.jsonl");
    // A watch given twice is printed once.
    EXPECT_EQ(options->watches, (std::vector<std::string>{"Player.position", "UI.Text.text"}));
    EXPECT_TRUE(options->autopilot);
    EXPECT_EQ(options->autopilotOptions.level, AutopilotOptions::LevelChoice::Preset);
    EXPECT_EQ(options->autopilotOptions.levelNumber, 3);
    EXPECT_FALSE(options->autopilotOptions.playMenus);
    EXPECT_EQ(options->autopilotOptions.pointer, AutopilotOptions::Pointer::Touch);
    EXPECT_EQ(options->screenWidth, 1080);
    EXPECT_EQ(options->screenHeight, 2400);
    // 29 February exists in 2024; the table below has the same day in 2023, which must be refused.
    EXPECT_EQ(options->startTime, (engine::LocalTime{2024, 2, 29, 9, 5, 2}));
    EXPECT_EQ(options->operatingSystem, "Android OS 9 / API-28 (P)");
}

// One refused command line, with a piece of text its message has to contain. The piece may be just
// the flag's name, which leaves the wording open.
struct BadCase {
    std::vector<std::string> args;
    std::string messagePart;
};

class SimOptionsRefused : public ::testing::TestWithParam<BadCase> {};

TEST_P(SimOptionsRefused, WithOneMessageNamingTheProblem) {
    std::string error;
    EXPECT_FALSE(parse(GetParam().args, error));
    EXPECT_NE(error.find(GetParam().messagePart), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    // `printable` escapes raw control and non-UTF-8 bytes, so a message it leaves unchanged holds
    // nothing that still needs escaping.
    EXPECT_EQ(engine::printable(error), error) << "no raw control or non-UTF-8 bytes: " << error;
}

// Several rows sit one step past a limit: 2147483648 is one above the largest 32-bit int,
// 18446744073709551616 one above the largest 64-bit seed, and the refused stage number one above
// `kStageCount`. `/dev/null` exists but is no folder. In the last rows the expected text is the
// escaped form: `\b` followed by 0 becomes `\x080`, which is `\x08` and then the digit. The
// literal `"\x04" "2"` is split because the hex escape would otherwise swallow the 2.
INSTANTIATE_TEST_SUITE_P(
    Table, SimOptionsRefused,
    ::testing::Values(BadCase{{"--speed", "3"}, "unknown flag --speed"}, BadCase{{"Intro"}, "unexpected argument"},
                      BadCase{{"--frames"}, "--frames needs a value"},
                      BadCase{{"--frames", "-1"}, "--frames: expected a whole number"},
                      BadCase{{"--frames", "12x"}, "--frames"}, BadCase{{"--frames", "+5"}, "--frames"},
                      BadCase{{"--frames", "2147483648"}, "--frames"}, BadCase{{"--frames", ""}, "--frames"},
                      BadCase{{"--seed", "-3"}, "--seed"},
                      BadCase{{"--screen", "1080"}, "--screen: expected WIDTHxHEIGHT"},
                      BadCase{{"--screen", "0x1280"}, "--screen"}, BadCase{{"--screen", "720x"}, "--screen"},
                      BadCase{{"--screen", "16385x100"}, "--screen"}, BadCase{{"--screen", "-720x1280"}, "--screen"},
                      BadCase{{"--screen", "720X1280"}, "--screen"},
                      BadCase{{"--screen", "720x1280", "--screen", "640x960"}, "--screen is given twice"},
                      BadCase{{"--seed", "18446744073709551616"}, "--seed"},
                      BadCase{{"--scene", "../etc/passwd"}, "not a scene name"}, BadCase{{"--scene", ""}, "--scene"},
                      BadCase{{"--scene", "A", "--scene", "B"}, "--scene is given twice"},
                      BadCase{{"--set", "SOUND"}, "expected KEY=VALUE"}, BadCase{{"--set", "=1"}, "KEY=VALUE"},
                      BadCase{{"--set", "SOUND=on"}, "32-bit whole number"},
                      BadCase{{"--set", "SCORE=2147483648"}, "32-bit whole number"},
                      BadCase{{"--set", "SCORE=1.5"}, "32-bit whole number"},
                      BadCase{{"--scenes", "/no/such/folder"}, "is not a folder"},
                      BadCase{{"--templates", "/no/such/folder"}, "is not a folder"},
                      BadCase{{"--data-dir", "/dev/null"}, "is not a folder"},
                      BadCase{{"--input", ""}, "--input: expected a file name"},
                      BadCase{{"--watch", ""}, "--watch"}, BadCase{{"--autopilot=yes"}, "takes no value"},
                      BadCase{{"--autopilot-level", "stage1"}, "needs --autopilot"},
                      BadCase{{"--autopilot", "--autopilot-level", "stage" + std::to_string(campaign::kStageCount + 1)},
                              "--autopilot-level"},
                      BadCase{{"--autopilot", "--autopilot-level", "preset5"}, "--autopilot-level"},
                      BadCase{{"--autopilot", "--autopilot-level", "stage"}, "--autopilot-level"},
                      BadCase{{"--autopilot-touch"}, "needs --autopilot"},
                      BadCase{{"--clock", "2023-02-29T09:05:02"}, "--clock: expected a date and time"},
                      BadCase{{"--clock", "2024-03-07 09:05:02"}, "--clock"},
                      BadCase{{"--clock", "2024-13-07T09:05:02"}, "--clock"},
                      BadCase{{"--clock", "2024-03-07T24:00:00"}, "--clock"},
                      BadCase{{"--clock", "2024-03-07T09:60:00"}, "--clock"},
                      BadCase{{"--clock", "0000-03-07T09:05:02"}, "--clock"},
                      BadCase{{"--clock", "2024-3-7T9:5:2"}, "--clock"},
                      BadCase{{"--os-description"}, "--os-description needs a value"},
                      // Found by fuzz_sim_flags: refused values are quoted, and
                      // their control bytes reached the terminal.
                      BadCase{{"--frames\b0"}, "unknown flag --frames\\x080"},
                      BadCase{{"--seed", "\x04" "2"}, "got \"\\x042\""},
                      BadCase{{"--set", "SCORE=\x1b[2J"}, "\\x1b[2J"}));

// Through the whole command: a refused command line has status 2, says so
// in one line on stderr and runs, creates and writes nothing.
TEST(SimCommandLine, RefusedRunTouchesNothing) {
    simtest::ScratchDir scratch;
    const std::string dataDir = scratch.file("store");
    const std::string trace = scratch.file("trace.jsonl");
    // The rows fail for different reasons: a bad value, a scene or input file that is not there, a
    // folder given as input, a script with an unknown second line, watches that resolve to nothing
    // and a trace whose folder does not exist.
    const std::vector<std::vector<std::string>> refused{
        {"--frames", "x"},
        {"--scene", "NoSuchScene"},
        {"--input", scratch.file("missing.txt")},
        {"--input", scratch.path().string()},
        {"--input", scratch.write("bad.txt", "1 mouse down\n2 jump\n")},
        {"--watch", "Label.velocity"},
        {"--watch", "Label.NoSuchComponent.x"},
        {"--watch", "GameController.MainGameScript.NO_FIELD"},
        {"--watch", "Label.Text.size"},
        {"--trace", scratch.file("no/such/folder/trace.jsonl")},
    };
    for (const auto& extra : refused) {
        // The positions matter for the erasures below: `--scene` and its value are entries 2 and
        // 3, `--trace` and its value 6 and 7.
        std::vector<std::string> args{"--scenes", simtest::fixtureScenes().string(), "--scene", "Widgets",
                                      "--data-dir", dataDir, "--trace", trace, "--set", "SOUND=1"};
        args.insert(args.end(), extra.begin(), extra.end());
        // A second `--scene` is refused for that alone, so the base copy is removed to let the
        // row's own value be the reason. Appending at the end has left the earlier positions
        // unchanged.
        if (extra.front() == "--scene") {
            args.erase(args.begin() + 2, args.begin() + 4);
        }
        // A row starts with one flag, so at most one of the two erasures runs and positions 6 and
        // 7 still hold here.
        if (extra.front() == "--trace") {
            args.erase(args.begin() + 6, args.begin() + 8);
        }
        const simtest::SimResult result = simtest::runSim(args);
        EXPECT_EQ(result.status, 2) << args.back();
        EXPECT_TRUE(result.out.empty()) << args.back();
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        // `rfind` with position 0 matches at the very start or not at all.
        EXPECT_EQ(result.err.rfind("gapwing sim: ", 0), 0u) << result.err;
        // The base line names a data folder and a setting to store, so its absence shows that
        // nothing was written.
        EXPECT_FALSE(std::filesystem::exists(dataDir)) << args.back();
        EXPECT_FALSE(std::filesystem::exists(trace)) << args.back();
    }
}

TEST(SimCommandLine, HelpPrintsUsageAndRunsNothing) {
    // `--help` comes last, after a valid flag, and still wins over the run.
    const simtest::SimResult result = simtest::runSim({"--frames", "5", "--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("Usage: gapwing sim"), std::string::npos);
    // A run's output ends with a summary object, so this text would show that one had taken place.
    EXPECT_EQ(result.out.find("{\"summary\""), std::string::npos);
    EXPECT_TRUE(result.err.empty());
}

}  // namespace
