// Odd input reaching a whole `gapwing sim` run: bytes that are not UTF-8 in
// every place a name enters, a run that fails beside an earlier trace, and a
// save of --set values that fails. None may end in a signal or an exception;
// each has its documented status, output and message.

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SimTestSupport.h"
#include "engine/PrintableText.h"

namespace {

using simtest::ScratchDir;

struct OddRun {
    std::string name;
    /// The arguments after the Widgets scene; may write files into the folder.
    std::function<std::vector<std::string>(const ScratchDir&)> args;
    int status;
    std::string errPart;  // expected on stderr; empty: stderr stays empty
};

void PrintTo(const OddRun& run, std::ostream* out) { *out << run.name; }

class OddInputTest : public testing::TestWithParam<OddRun> {};

TEST_P(OddInputTest, EndsWithItsStatusValidJsonAndOnePrintableLine) {
    const OddRun& odd = GetParam();
    const ScratchDir scratch;
    std::vector<std::string> args{"--scenes", simtest::fixtureScenes().string(), "--scene", "Widgets",
                                  "--frames", "3"};
    const std::vector<std::string> more = odd.args(scratch);
    args.insert(args.end(), more.begin(), more.end());

    const simtest::SimResult result = simtest::runSim(args);

    EXPECT_EQ(result.status, odd.status) << result.err;
    EXPECT_TRUE(engine::isValidUtf8(result.out)) << "standard output is UTF-8";
    for (const std::string& line : result.lines()) {
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    }
    if (odd.errPart.empty()) {
        EXPECT_EQ(result.err, "");
        return;
    }
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_NE(result.err.find(odd.errPart), std::string::npos) << result.err;
    EXPECT_EQ(engine::printable(result.err.substr(0, result.err.size() - 1)),
              result.err.substr(0, result.err.size() - 1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OddInputTest,
    testing::Values(
        OddRun{"WatchNameNotUtf8", [](const ScratchDir&) { return std::vector<std::string>{"--watch", "B\xff.position"}; },
               0, ""},
        OddRun{"PressNameNotUtf8",
               [](const ScratchDir& scratch) {
                   return std::vector<std::string>{"--input", scratch.write("press.txt", "1 press Bu\xc3\x28tton\n")};
               },
               0, ""},
        OddRun{"DamagedSettingsWithARawByte",
               [](const ScratchDir& scratch) {
                   const std::string dataDir = scratch.file("store\xfe");
                   std::filesystem::create_directories(dataDir);
                   scratch.write("store\xfe/settings.json", "{\"SC\xffORE\": 1}");
                   return std::vector<std::string>{"--data-dir", dataDir};
               },
               0, ""},
        OddRun{"SetKeyNotUtf8", [](const ScratchDir&) { return std::vector<std::string>{"--set", "K\xff=1"}; }, 2,
               "--set K\\xff: the key is not valid UTF-8"},
        OddRun{"BadScriptLineWithEscapes",
               [](const ScratchDir& scratch) {
                   return std::vector<std::string>{"--input", scratch.write("bad.txt", "1 \x1b]0;pwned\x07\n")};
               },
               2, "unknown event \"\\x1b]0;pwned\\x07\""}),
    [](const testing::TestParamInfo<OddRun>& info) { return info.param.name; });

// A run that fails leaves an earlier trace of the same name as it was, and
// no partial file beside it; one that ends well replaces it.
TEST(SimTrace, OnlyARunThatEndsWellReplacesAnEarlierTrace) {
    const ScratchDir scratch;
    const std::string trace = scratch.write("trace.jsonl", "earlier trace\n");
    scratch.write("Broken.json", R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})");

    const simtest::SimResult failed =
        simtest::runSim({"--scenes", scratch.path().string(), "--scene", "Broken", "--trace", trace});
    EXPECT_EQ(failed.status, 1) << failed.err;
    EXPECT_EQ(simtest::readFile(trace), "earlier trace\n");
    EXPECT_FALSE(std::filesystem::exists(trace + ".partial"));

    const simtest::SimResult good = simtest::runSim(
        {"--scenes", simtest::fixtureScenes().string(), "--scene", "Widgets", "--frames", "2", "--trace", trace});
    EXPECT_EQ(good.status, 0) << good.err;
    const std::string written = simtest::readFile(trace);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2) << written;
    EXPECT_EQ(nlohmann::json::parse(written.substr(0, written.find('\n'))).at("frame"), 1);
    EXPECT_FALSE(std::filesystem::exists(trace + ".partial"));
}

/// While alive, no file of this process may grow past `bytes` (a full disk
/// that holds even for root); writes past it fail instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST(SimSet, AFailedSaveStopsTheRunAndSaysWhy) {
    const ScratchDir scratch;
    const std::string dataDir = scratch.file("store");
    simtest::SimResult result;
    {
        const FileSizeLimit fullDisk(16);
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
