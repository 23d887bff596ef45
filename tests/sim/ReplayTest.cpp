// Replays through the command: a recorded run plays back to the same output
// byte for byte, and every way a replay file can be bad is refused with one
// line and status 2 before anything runs.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "SimTestSupport.h"

namespace {

using simtest::runSim;
using simtest::ScratchDir;

// Records runs through the command, plays them back, and then spoils recordings to see each one
// refused. The first parameterised test compares a live run with a replay that is given only the
// recording and the watches. The second makes a good recording for each row, passes its text
// through the row's edit and expects a refusal. The tests after that cover unreadable files,
// conflicting flags, a failed write and different scenes. The edits look for literal text such as
// "seed 1", "frames 300" and "events", so the replay format, the recorded arguments and the edits
// have to change together.
constexpr const char* kScript = R"(5 press NO_SUCH_BUTTON
10 press BUTTON_PLAY
20 mic 0.5
22 mic-samples 0.1 -0.9 0.25
25 ad interstitial fail-load No fill # a comment
30 ad banner close
40 focus off
45 focus on
50 touch begin 0 100.25 200.125
55 touch move 0 101.5 260
60 touch end 0 100 200
62 screen 480 800
64 mouse down 10 20
64 mouse up
66 release-all
70 back
)";

struct RecordedRun {
    const char* name;
    std::vector<std::string> args;  // besides --record; "SCRIPT" is the script's path
    // Defaults to false, so rows without a script can leave it out.
    bool withScript = false;
};

class ReplayPlaysTheRun : public testing::TestWithParam<RecordedRun> {};

// Compares both output streams exactly, so a log line that moves or a value that drifts fails the
// row.
TEST_P(ReplayPlaysTheRun, AsRecordedByteForByte) {
    const ScratchDir dir;
    std::vector<std::string> args = GetParam().args;
    if (GetParam().withScript) {
        // Only the live run gets the script; the replay has to find these events in the recording.
        args.insert(args.end(), {"--input", dir.write("script.txt", kScript)});
    }
    // Watches go to both commands: they are asked for again at replay and are not among the flags
    // it refuses.
    const std::vector<std::string> watches{"--watch", "Player.position"};
    args.insert(args.end(), watches.begin(), watches.end());
    args.insert(args.end(), {"--record", dir.file("run.replay")});
    const simtest::SimResult live = runSim(args);
    // Stops here on failure, since there would be no sound recording to play.
    ASSERT_EQ(live.status, 0) << live.err;

    // No scene, seed, frame count, clock or settings are passed, so all of them must come from the
    // file.
    std::vector<std::string> replayArgs{"--replay", dir.file("run.replay")};
    replayArgs.insert(replayArgs.end(), watches.begin(), watches.end());
    const simtest::SimResult replayed = runSim(replayArgs);
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, live.out);
    EXPECT_EQ(replayed.err, live.err);
}

// The rows differ in where input comes from: autopilot, autopilot by touch, script, or script and
// autopilot together. The --os-description value holds spaces, "#" and "%", characters that a
// line-based format with %XX escapes must carry through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Runs, ReplayPlaysTheRun,
    testing::Values(RecordedRun{"AutopilotStage", {"--scene", "Stage1", "--frames", "900", "--autopilot", "--seed", "4"}},
                    RecordedRun{"AutopilotMenusByTouch",
                                {"--scene", "Intro", "--frames", "2500", "--autopilot", "--autopilot-touch",
                                 "--autopilot-level", "preset3", "--seed", "9"}},
                    RecordedRun{"LaneStage", {"--scene", "Stage6", "--frames", "1200", "--autopilot", "--seed", "2"}},
                    RecordedRun{"EveryScriptEvent",
                                {"--scene", "Intro", "--frames", "300", "--set", "Coins=5", "--set", "Stage_2=1",
                                 "--clock", "2030-05-06T07:08:09", "--os-description", "Phone OS / API-24 #1%"},
                                true},
                    RecordedRun{"ScriptAndAutopilotTogether",
                                {"--scene", "Intro", "--frames", "700", "--autopilot", "--screen", "600x900"},
                                true},
                    RecordedRun{"QuitBeforeTheLastFrame", {"--scene", "Intro", "--frames", "200"}, true}),
    [](const testing::TestParamInfo<RecordedRun>& info) { return std::string(info.param.name); });

// --- bad files ---

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void. If the pattern is
    // gone, the failure names it and the text comes back unchanged.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The first two event lines of different frames, swapped.
std::string swapTwoFrames(std::string text) {
    // "events\n" is seven bytes long, so this is the start of the first event line.
    const std::size_t events = text.find("events\n") + 7;
    // second and third are the starts of the next two lines. For events "3 a\n5 b\n" they lie 4
    // and 8 bytes after the first, and the result is "5 b\n3 a\n". The two lines must belong to
    // different frames, or the swap would not break frame order.
    const std::size_t second = text.find('\n', events) + 1;
    const std::size_t third = text.find('\n', second) + 1;
    const std::string first = text.substr(events, second - events);
    const std::string next = text.substr(second, third - second);
    return text.replace(events, third - events, next + first);
}

struct BadReplay {
    const char* name;
    // Takes the good recording's text and returns the spoiled one.
    std::function<std::string(const std::string&)> edit;
    // A part of the message particular to this fault, so a refusal for some other reason does not
    // pass.
    const char* says;
};

class BadReplayTest : public testing::TestWithParam<BadReplay> {};

TEST_P(BadReplayTest, IsRefusedInOneLine) {
    const ScratchDir dir;
    // No --seed is given, yet the row that removes "seed 1" needs that line, so the default seed
    // must be written out as well.
    const simtest::SimResult recorded = runSim({"--scene", "Stage1", "--frames", "300", "--autopilot", "--record",
                                                dir.file("good.replay")});
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const std::string good = simtest::readFile(dir.file("good.replay"));
    // Written to a second file, so the good recording stays as it was.
    const std::string bad = dir.write("bad.replay", GetParam().edit(good));

    const simtest::SimResult result = runSim({"--replay", bad});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.err.starts_with("gapwing sim: --replay: ")) << result.err;
    // The first newline must also be the last byte: one line, properly ended. An empty stderr
    // would satisfy this, but the prefix check above catches it.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_NE(result.err.find(GetParam().says), std::string::npos) << result.err;
}

// Rows expecting "is damaged" leave every line well formed, so only a check over the whole content
// can notice them. The foreign file is built with an explicit length of 16 because it contains
// zero bytes, at which a plain C string would end.
INSTANTIATE_TEST_SUITE_P(
    Files, BadReplayTest,
    testing::Values(
        BadReplay{"TruncatedInTheMiddle", [](const std::string& text) { return text.substr(0, text.size() / 2); },
                  "is cut short"},
        BadReplay{"LastByteMissing", [](const std::string& text) { return text.substr(0, text.size() - 1); },
                  "is cut short"},
        BadReplay{"Empty", [](const std::string&) { return std::string(); }, "is not a Gapwing replay"},
        BadReplay{"Foreign", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
                  "is not a Gapwing replay"},
        BadReplay{"AnInputScript", [](const std::string&) { return std::string("10 press BUTTON_PLAY\n"); },
                  "is not a Gapwing replay"},
        BadReplay{"NewerFormat",
                  [](const std::string& text) { return replaceFirst(text, "gapwing-replay 1\n", "gapwing-replay 2\n"); },
                  "is a replay of format 2; this game reads format 1 only"},
        BadReplay{"OtherGameVersion", [](const std::string& text) { return replaceFirst(text, "game 1.0 ", "game 0.9 "); },
                  "was made by Gapwing 0.9"},
        BadReplay{"OtherGameData",
                  [](const std::string& text) {
                      // "game 1.0 " is nine bytes long, so this is the first character of the
                      // field after the version.
                      const std::size_t hash = text.find("game 1.0 ") + 9;
                      std::string edited = text;
                      // Whatever the character was, it changes, and it stays a digit, so the field
                      // keeps its shape.
                      edited[hash] = edited[hash] == '0' ? '1' : '0';
                      return edited;
                  },
                  "where it would not play the same"},
        BadReplay{"FramesOutOfOrder", swapTwoFrames, "keep the lines in frame order"},
        BadReplay{"UnknownKey",
                  [](const std::string& text) { return replaceFirst(text, "scene Stage1\n", "scene Stage1\ncolour blue\n"); },
                  "unknown key \"colour\""},
        BadReplay{"KeyTwice",
                  [](const std::string& text) { return replaceFirst(text, "scene Stage1\n", "scene Stage1\nseed 2\n"); },
                  "\"seed\" is given twice"},
        BadReplay{"KeyMissing", [](const std::string& text) { return replaceFirst(text, "seed 1\n", ""); },
                  "has no \"seed\" line"},
        BadReplay{"UnknownEvent",
                  [](const std::string& text) { return replaceFirst(text, "events\n", "events\n3 jump high\n"); },
                  "unknown event \"jump\""},
        BadReplay{"EventAfterTheLastFrame",
                  [](const std::string& text) { return replaceFirst(text, "frames 300\n", "frames 10\n"); },
                  "after the run's last frame 10"},
        BadReplay{"BrokenEscape",
                  [](const std::string& text) { return replaceFirst(text, "scene Stage1\n", "scene Stage%G1\n"); },
                  "broken %XX escape"},
        BadReplay{"AnEventEdited",
                  [](const std::string& text) { return replaceFirst(text, "mouse down 360 640", "mouse down 360 641"); },
                  "is damaged"},
        BadReplay{"AnEventRemoved",
                  [](const std::string& text) {
                      // Removes the first event line together with its newline; without the + 1 an
                      // empty line would remain.
                      const std::size_t events = text.find("events\n") + 7;
                      return std::string(text).erase(events, text.find('\n', events) + 1 - events);
                  },
                  "is damaged"},
        BadReplay{"SettingAdded",
                  [](const std::string& text) { return replaceFirst(text, "frames 300\n", "setting Coins 99\nframes 300\n"); },
                  "is damaged"}),
    [](const testing::TestParamInfo<BadReplay>& info) { return std::string(info.param.name); });

// None of these three paths may start a run: one file is too big, one does not exist and one is a
// folder.
TEST(BadReplayFile, HugeOrMissingIsRefusedUnread) {
    const ScratchDir dir;
    const std::string huge = dir.write("huge.replay", "gapwing-replay 1\n");
    // 17 MiB, grown from a file with a valid first line, so the size is what gets it refused and
    // not the header.
    std::filesystem::resize_file(huge, 17 * 1024 * 1024);  // sparse: costs no disk
    for (const auto& [file, says] : {std::pair{huge, std::string("more than a replay can be")},
                                     std::pair{dir.file("missing.replay"), std::string("no such file")},
                                     std::pair{dir.path().string(), std::string("it is not a file")}}) {
        const simtest::SimResult result = runSim({"--replay", file});
        EXPECT_EQ(result.status, 2) << file;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        EXPECT_NE(result.err.find(says), std::string::npos) << result.err;
    }
}

// As no process writes to the pipe, a plain blocking open would hang the test rather than fail it.
TEST(BadReplayFile, APipeIsRefusedWithoutWaitingForAWriter) {
    const ScratchDir dir;
    const std::string pipe = dir.file("pipe.replay");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const simtest::SimResult result = runSim({"--replay", pipe});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
    EXPECT_NE(result.err.find("it is not a file"), std::string::npos) << result.err;
}

// A replay already fixes everything these flags set, so each is refused on its own, whatever its
// value.
TEST(ReplayFlags, ThoseThatWouldChangeTheRunAreRefused) {
    const ScratchDir dir;
    ASSERT_EQ(runSim({"--frames", "5", "--record", dir.file("r.replay")}).status, 0);
    // The first entry spells out its type so that the others can be bare braces. The --input row
    // names a file that exists, so the refusal is about the flag and not about a missing file.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{"--seed", "2"}, {"--frames", "9"}, {"--scene", "Stage1"}, {"--autopilot"},
          {"--set", "Coins=1"}, {"--data-dir", dir.file("store")}, {"--input", dir.file("r.replay")},
          {"--record", dir.file("again.replay")}}) {
        std::vector<std::string> args{"--replay", dir.file("r.replay")};
        args.insert(args.end(), extra.begin(), extra.end());
        const simtest::SimResult result = runSim(args);
        // Prints the flag itself, to tell which round failed.
        EXPECT_EQ(result.status, 2) << extra[0];
        EXPECT_NE(result.err.find("cannot be given with it"), std::string::npos) << result.err;
    }
}

// The arguments are valid and only the output file fails, hence status 1 where a refused replay
// gives 2.
TEST(ReplayRecord, AFileThatCannotBeWrittenFailsTheRun) {
    const ScratchDir dir;
    // The parent folders do not exist, and the run is expected to report that rather than create
    // them.
    const simtest::SimResult result = runSim({"--frames", "5", "--record", dir.file("no/such/folder/r.replay")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("the replay could not be written"), std::string::npos) << result.err;
}

// Unlike the flags above, --scenes may be given with --replay, but the game data must match what
// was recorded.
TEST(ReplayRecord, OtherScenesMakeAnotherGame) {
    const ScratchDir dir;
    ASSERT_EQ(runSim({"--frames", "5", "--record", dir.file("r.replay")}).status, 0);
    const simtest::SimResult result =
        runSim({"--replay", dir.file("r.replay"), "--scenes", simtest::fixtureScenes().string()});
    EXPECT_EQ(result.status, 2);
    // The same message as for an edited data hash: here the file is intact and the data differs.
    EXPECT_NE(result.err.find("where it would not play the same"), std::string::npos) << result.err;
}

}  // namespace
