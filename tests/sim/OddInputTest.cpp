// Odd input reaching a whole `gapwing sim` run: bytes that are not UTF-8 in
// every place a name enters, a run that fails beside an earlier trace, and a
// save of --set values that fails. None may end in a signal or an exception;
// each has its documented status, output and message.

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "FileSizeLimit.h"
#include "SimTestSupport.h"
#include "engine/PrintableText.h"

namespace {

using simtest::ScratchDir;

// Runs the whole simulator on awkward input and checks exit status, standard output and standard
// error together. The table below adds arguments to one short run of the Widgets scene, and a
// single parameterised test judges every row. The separate tests after it cover traces, failed
// saves, the temporary folder, damaged settings and long records. Each test keeps its files in its
// own ScratchDir, which has to outlive the runs that use it. The file size limit and TMPDIR belong
// to the whole process, so the tests that change them do so only around the run.
struct OddRun {
    std::string name;
    /// The arguments after the Widgets scene; may write files into the folder.
    std::function<std::vector<std::string>(const ScratchDir&)> args;
    // In this table 0 marks input the run tolerates and 2 marks an argument or script it refuses.
    int status;
    std::string errPart;  // expected on stderr; empty: stderr stays empty
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name on failure instead
// of the struct's raw bytes.
void PrintTo(const OddRun& run, std::ostream* out) { *out << run.name; }

// Opening a pipe for reading normally blocks until some process opens it for writing, and no test
// here does, so a careless reader would hang.
void plantPipe(const std::filesystem::path& file) { ::mkfifo(file.c_str(), 0600); }
void plantFolder(const std::filesystem::path& file) { std::filesystem::create_directories(file); }
// Reads from this device never reach an end of file, so a reader that loops until the end would
// never finish.
void plantEndlessLink(const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }

/// --data-dir with `name` planted in it.
std::vector<std::string> dataDirWith(const ScratchDir& scratch, const char* name,
                                     void (*plant)(const std::filesystem::path&)) {
    const std::filesystem::path dataDir = scratch.path() / "data";
    // The folder must exist first: neither mkfifo nor create_symlink makes missing parents.
    std::filesystem::create_directories(dataDir);
    plant(dataDir / name);
    return {"--data-dir", dataDir.string()};
}

class OddInputTest : public testing::TestWithParam<OddRun> {};

// Standard output is judged for every row, failed runs included; what standard error must hold
// depends on errPart.
TEST_P(OddInputTest, EndsWithItsStatusValidJsonAndOnePrintableLine) {
    const OddRun& odd = GetParam();
    const ScratchDir scratch;
    std::vector<std::string> args{"--scenes", simtest::fixtureScenes().string(), "--scene", "Widgets",
                                  "--frames", "3"};
    // The row's callback runs here, not when the table is built, because it needs this test's live
    // scratch folder to write its files in.
    const std::vector<std::string> more = odd.args(scratch);
    args.insert(args.end(), more.begin(), more.end());

    const simtest::SimResult result = simtest::runSim(args);

    EXPECT_EQ(result.status, odd.status) << result.err;
    EXPECT_TRUE(engine::isValidUtf8(result.out)) << "standard output is UTF-8";
    // accept reports bad JSON as false instead of throwing, so each bad line becomes its own
    // failure. With no lines there is nothing to check.
    for (const std::string& line : result.lines()) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    // An empty errPart has to leave here: searching for an empty string succeeds on any text, and
    // the newline count below would fail on a silent run.
    if (odd.errPart.empty()) {
        EXPECT_EQ(result.err, "");
        return;
    }
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(odd.errPart), std::string::npos) << result.err;
    // The final newline is cut off first, then printable must change nothing, which shows that raw
    // bytes were already escaped in the message. If stderr is empty, size() - 1 wraps to a huge
    // length and substr still returns an empty string.
    EXPECT_EQ(engine::printable(result.err.substr(0, result.err.size() - 1)),
              result.err.substr(0, result.err.size() - 1));
}

// Row names become part of the test names, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, OddInputTest,
    testing::Values(
        OddRun{"WatchNameNotUtf8", [](const ScratchDir&) { return std::vector<std::string>{"--watch", "B\xff.position"}; },
               0, ""},
        OddRun{"PressNameNotUtf8",
               [](const ScratchDir& scratch) {
                   // 0xC3 opens a two-byte UTF-8 sequence, but 0x28 is an ordinary "(" and not a
                   // continuation byte, so the name is invalid. The press falls on frame 1, inside
                   // the three-frame run.
                   return std::vector<std::string>{"--input", scratch.write("press.txt", "1 press Bu\xc3\x28tton\n")};
               },
               0, ""},
        OddRun{"DamagedSettingsWithARawByte",
               [](const ScratchDir& scratch) {
                   // 0xFE occurs nowhere in valid UTF-8, so the folder's own path is odd as well
                   // as the settings inside it.
                   const std::string dataDir = scratch.file("store\xfe");
                   std::filesystem::create_directories(dataDir);
                   // A hex escape swallows every hex digit after it. Here "/" and "O" end the
                   // escapes, so each stays one byte; a letter from A to F in that place would
                   // change it.
                   scratch.write("store\xfe/settings.json", "{\"SC\xffORE\": 1}");
                   return std::vector<std::string>{"--data-dir", dataDir};
               },
               0, ""},
        OddRun{"SetKeyNotUtf8", [](const ScratchDir&) { return std::vector<std::string>{"--set", "K\xff=1"}; }, 2,
               "--set K\\xff: the key is not valid UTF-8"},
        OddRun{"BadScriptLineWithEscapes",
               [](const ScratchDir& scratch) {
                   // The raw ESC and BEL bytes form a terminal control sequence; the expected
                   // message shows them spelled out as \x1b and \x07.
                   return std::vector<std::string>{"--input", scratch.write("bad.txt", "1 \x1b]0;pwned\x07\n")};
               },
               2, "unknown event \"\\x1b]0;pwned\\x07\""},
        // Files of the data folder that are not regular files, or never end:
        // read as nothing, with a line in the log, never a hang or an abort.
        OddRun{"AdSettingsAFolder", [](const ScratchDir& scratch) { return dataDirWith(scratch, "ads.json", plantFolder); },
               0, ""},
        OddRun{"AdSettingsAPipe", [](const ScratchDir& scratch) { return dataDirWith(scratch, "ads.json", plantPipe); },
               0, ""},
        OddRun{"SettingsAPipe", [](const ScratchDir& scratch) { return dataDirWith(scratch, "settings.json", plantPipe); },
               0, ""},
        OddRun{"SettingsLinkedToAnEndlessDevice",
               [](const ScratchDir& scratch) { return dataDirWith(scratch, "settings.json", plantEndlessLink); }, 0, ""},
        OddRun{"InputScriptAPipe",
               [](const ScratchDir& scratch) {
                   // The message expected for this row is about the kind of file, so the script
                   // must be turned down without waiting for a writer.
                   plantPipe(scratch.path() / "script.txt");
                   return std::vector<std::string>{"--input", scratch.file("script.txt")};
               },
               2, "is not a readable regular file"}),
    [](const testing::TestParamInfo<OddRun>& info) { return info.param.name; });

// A run that fails leaves an earlier trace of the same name as it was, and
// no partial file beside it; one that ends well replaces it.
TEST(SimTrace, OnlyARunThatEndsWellReplacesAnEarlierTrace) {
    const ScratchDir scratch;
    // This text is not JSON, so it cannot be confused with anything a run would write.
    const std::string trace = scratch.write("trace.jsonl", "earlier trace\n");
    // The file is valid JSON, but its component type does not exist, so the failure comes from the
    // scene and not from the arguments; hence status 1 and not 2.
    scratch.write("Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})");

    const simtest::SimResult failed =
        simtest::runSim({"--scenes", scratch.path().string(), "--scene", "Broken", "--trace", trace});
    EXPECT_EQ(failed.status, 1) << failed.err;
    EXPECT_EQ(simtest::readFile(trace), "earlier trace\n");
    EXPECT_FALSE(std::filesystem::exists(trace + ".partial"));

    // Same trace path as the failed run, so this also shows that the failure left nothing that
    // blocks a later one.
    const simtest::SimResult good = simtest::runSim(
        {"--scenes", simtest::fixtureScenes().string(), "--scene", "Widgets", "--frames", "2", "--trace", trace});
    EXPECT_EQ(good.status, 0) << good.err;
    const std::string written = simtest::readFile(trace);
    // One line per frame: two frames give two newlines, and the first line carries frame number 1.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2) << written;
    EXPECT_EQ(nlohmann::json::parse(written.substr(0, written.find('\n'))).at("frame"), 1);
    EXPECT_FALSE(std::filesystem::exists(trace + ".partial"));
}

// A save that fails must end the run before it prints anything, with the general message and the
// store's own reason sharing a single line.
TEST(SimSet, AFailedSaveStopsTheRunAndSaysWhy) {
    const ScratchDir scratch;
    const std::string dataDir = scratch.file("store");
    simtest::SimResult result;
    {
        // The key alone has 17 characters, so no file holding it fits in 16 bytes. The block ends
        // the limit before the checks, so it cannot affect what the test program itself writes.
        const test_support::FileSizeLimit fullDisk(16);
        result = simtest::runSim({"--scenes", simtest::fixtureScenes().string(), "--scene", "Widgets", "--data-dir",
                                  dataDir, "--set", "A_LONG_ENOUGH_KEY=123456"});
    }
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find("the --set values could not be saved in"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("could not save " + dataDir + "/settings.json: "), std::string::npos)
        << "the store's reason follows: " << result.err;
}

}  // namespace

namespace {

// Without --data-dir the storage root comes from the system's temporary
// folder; one that cannot be used is a failed run with one line.
TEST(SimTemporaryFolder, ABadTmpdirIsOneLineAndStatusOne) {
    const ScratchDir scratch;
    const std::string file = scratch.write("a-file", "not a folder");
    const char* previous = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the pointer getenv returned; afterwards
    // that pointer is only compared with null.
    const std::string kept = previous == nullptr ? std::string() : previous;
    // Two ways to be unusable: a path that does not exist, and one that exists but is a regular
    // file.
    for (const std::string& tmpdir : {scratch.file("missing"), file}) {
        ::setenv("TMPDIR", tmpdir.c_str(), 1);
        const simtest::SimResult result = simtest::runSim({"--scene", "Intro", "--frames", "3"});
        // Restored on each round before any check. A variable that was unset is unset again, which
        // differs from setting it to an empty string.
        if (previous == nullptr) {
            ::unsetenv("TMPDIR");
        } else {
            ::setenv("TMPDIR", kept.c_str(), 1);
        }
        EXPECT_EQ(result.status, 1) << tmpdir;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_NE(result.err.find("temporary folder"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

// A damaged settings file is named after the --clock moment, so two runs
// print the same bytes.
TEST(SimDamagedSettings, TheCopyIsNamedFromTheSimulatedClock) {
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        const ScratchDir scratch;
        std::filesystem::create_directories(scratch.path() / "data");
        // The JSON breaks off inside "true", so it cannot be parsed.
        scratch.write("data/settings.json", "{\"SCORE\": tru");
        const simtest::SimResult result = simtest::runSim(
            {"--scene", "Intro", "--frames", "3", "--clock", "2030-05-06T07:08:09", "--data-dir", scratch.file("data")});
        ASSERT_EQ(result.status, 0) << result.err;
        // The name is the --clock value without its dashes and colons: 2030-05-06T07:08:09 becomes
        // 20300506T070809Z.
        EXPECT_TRUE(std::filesystem::exists(scratch.path() / "data" / "settings.json.damaged-20300506T070809Z"));
        std::string out = result.out;
        // Each round has its own scratch folder, so its path is replaced before the outputs are
        // compared. The search resumes at the replacement, which cannot contain the path, so the
        // loop ends.
        for (std::size_t at = 0; (at = out.find(scratch.path().string(), at)) != std::string::npos;) {
            out.replace(at, scratch.path().string().size(), "SCRATCH");
        }
        outputs.push_back(out);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

// A run that reloads a scene every hundred frames: the summary's records keep
// their first entries and count the rest, unless asked to keep all.
TEST(SimLongRun, RecordsKeepTheirFirstEntriesAndCountTheRest) {
    const ScratchDir scratch;
    std::string script;
    // Rounds start at frames 50, 150 and so on to 39950: 400 rounds of three events, 1200 in all.
    // The last falls on frame 39990, still inside the run.
    for (int frame = 50; frame < 40000; frame += 100) {
        script += std::to_string(frame) + " back\n" + std::to_string(frame + 20) + " press BUTTON_PLAY\n" +
                  std::to_string(frame + 40) + " press BUTTON_STAGE_1\n";
    }
    const std::string input = scratch.write("reload.txt", script);
    const std::vector<std::string> args{"--scene", "Stage1", "--frames", "40000", "--input", input};
    const simtest::SimResult bounded = simtest::runSim(args);
    // The second run differs by this one flag, so its summary serves as the full list to measure
    // the first against.
    std::vector<std::string> keepArgs = args;
    keepArgs.push_back("--keep-records");
    const simtest::SimResult kept = simtest::runSim(keepArgs);
    ASSERT_EQ(bounded.status, 0) << bounded.err;
    ASSERT_EQ(kept.status, 0) << kept.err;
    const nlohmann::json small = bounded.summary();
    const nlohmann::json whole = kept.summary();
    EXPECT_FALSE(whole.contains("leftOut"));
    ASSERT_TRUE(small.contains("leftOut"));
    for (const char* record : {"loads", "log", "notes", "ads"}) {
        const std::size_t all = whole.at(record).size();
        const std::size_t shown = small.at(record).size();
        // With 1200 entries, 1000 are shown and leftOut must say 200; with 300, all are shown and
        // leftOut must say 0. A record missing from leftOut makes at() throw, so zero has to be
        // written too.
        EXPECT_EQ(shown, std::min<std::size_t>(all, 1000)) << record;
        EXPECT_EQ(shown + small.at("leftOut").at(record).get<std::size_t>(), all) << record;
        for (std::size_t at = 0; at < shown; ++at) {
            ASSERT_EQ(small.at(record)[at], whole.at(record)[at]) << record << " entry " << at;
        }
    }
    // Makes sure the limit was really passed; with fewer loads the comparison above would hold
    // without anything being cut.
    EXPECT_GT(whole.at("loads").size(), 1000u);
}

}  // namespace
