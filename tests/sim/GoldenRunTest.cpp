// Behaviour drift: a table of `gapwing sim` runs, each held as a hash of the
// bytes it prints (the summary line). Any change to what the game does in
// those frames (a score, a load frame, a log line, a stored value) changes
// the hash.
//
// When behaviour changes on purpose, run
//     GAPWING_PRINT_GOLDEN=1 build/tests/tests_sim --gtest_filter='*GoldenRun*'
// and paste the printed rows over the table below; a failing row also prints
// its new line. Say in the commit why the runs changed.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "SimTestSupport.h"

namespace {

/// FNV-1a, 64 bits.
std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

struct GoldenRun {
    const char* scene;
    int seed;
    const char* autopilotLevel;  // nullptr: no autopilot; "": the autopilot's default level
    int frames;
    std::uint64_t hash;
};

std::vector<std::string> argsOf(const GoldenRun& run) {
    std::vector<std::string> args{"--scene", run.scene, "--seed", std::to_string(run.seed), "--frames",
                                  std::to_string(run.frames)};
    if (run.autopilotLevel != nullptr) {
        args.emplace_back("--autopilot");
        if (*run.autopilotLevel != '\0') {
            args.insert(args.end(), {"--autopilot-level", run.autopilotLevel});
        }
    }
    return args;
}

/// The table row of `run` with `hash`, in the form it is written below.
std::string rowOf(const GoldenRun& run, std::uint64_t hash) {
    const std::string level = run.autopilotLevel == nullptr ? "nullptr" : "\"" + std::string(run.autopilotLevel) + "\"";
    char hex[32];
    std::snprintf(hex, sizeof hex, "0x%016" PRIx64 "ull", hash);
    return "{\"" + std::string(run.scene) + "\", " + std::to_string(run.seed) + ", " + level + ", " +
           std::to_string(run.frames) + ", " + hex + "},";
}

void PrintTo(const GoldenRun& run, std::ostream* out) {
    for (const std::string& arg : argsOf(run)) {
        *out << arg << ' ';
    }
}

class GoldenRunTest : public testing::TestWithParam<GoldenRun> {};

TEST_P(GoldenRunTest, PrintsTheSameSummary) {
    const GoldenRun& run = GetParam();
    const simtest::SimResult result = simtest::runSim(argsOf(run));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::uint64_t hash = fnv1a64(result.out);
    if (std::getenv("GAPWING_PRINT_GOLDEN") != nullptr) {
        std::printf("    %s\n", rowOf(run, hash).c_str());
    }
    EXPECT_EQ(hash, run.hash) << "this run now prints\n" << result.out << "its row would be\n" << rowOf(run, hash);
}

// The seeded runs of three thousand frames start in every shipped scene
// (the runs reaching Stage5 play three lanes from there on); the long ones
// play the menus from the title with a level choice, through stages and the
// game over.
// Scene, seed, autopilot level, frames, hash of what the run prints.
const GoldenRun kRuns[] = {
    // clang-format off
    {"Intro", 1, nullptr, 3000, 0x7e9a7fc160a3b909ull},
    {"Stage", 2, nullptr, 3000, 0x5d145feebd387976ull},
    {"Stage1", 1, nullptr, 3000, 0x9e73b7d4a6c82038ull},
    {"Stage3", 2, nullptr, 3000, 0xedf4cffe431e77f6ull},
    {"Intro", 1, "", 3000, 0x50269ab27f2c9b67ull},
    {"Level", 1, "", 3000, 0xdc9f97f4ec1b0959ull},
    {"Custom", 2, "", 3000, 0xdef0f92dd4411afbull},
    {"Stage", 1, "", 3000, 0xed89830da45c6d0eull},
    {"Stage1", 2, "", 3000, 0x06ab0981ec289a6full},
    {"Stage2", 1, "", 3000, 0xcbc64a69d9cd3b50ull},
    {"Stage2", 2, "", 3000, 0x519e03dfc8ccc05dull},
    {"Stage3", 1, "", 3000, 0xd1db192b7b394295ull},
    {"Stage4", 1, "", 3000, 0x64aeed21c44c0235ull},
    {"Stage4", 2, "", 3000, 0xf9dfccb31da3aa26ull},
    {"Stage5", 1, "", 3000, 0xb8b194faf7469e69ull},
    {"Stage6", 2, "", 3000, 0xe2260d1c94d056b4ull},
    {"Stage7", 1, "", 3000, 0x9d09fba65bb60571ull},
    {"Stage8", 2, "", 3000, 0xbd0de096f0f83704ull},
    {"Stage9", 1, "", 3000, 0x7a3f9c20f339c298ull},
    {"Stage10", 2, "", 3000, 0x874d5463cd937ac6ull},
    {"Stage9", 1, nullptr, 3000, 0x0ea79db4a088b816ull},
    {"Intro", 1, "custom", 20000, 0xb4eb63becd7f092cull},
    {"Intro", 1, "preset1", 20000, 0x532722a95537b4c0ull},
    {"Intro", 1, "preset3", 20000, 0xd34e80fd0cf9619eull},
    {"Intro", 1, "stage3", 20000, 0x4dae39091104eecaull},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(
    Runs, GoldenRunTest, testing::ValuesIn(kRuns),
    [](const testing::TestParamInfo<GoldenRun>& info) {
        const GoldenRun& run = info.param;
        const std::string pilot = run.autopilotLevel == nullptr ? "NoInput"
                                  : *run.autopilotLevel == '\0' ? "Autopilot"
                                                                : std::string("Autopilot_") + run.autopilotLevel;
        return std::string(run.scene) + "_Seed" + std::to_string(run.seed) + "_" + pilot + "_" +
               std::to_string(run.frames);
    });

}  // namespace
