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
    {"Intro", 1, nullptr, 3000, 0x9d6d0b852959c69aull},
    {"Stage", 2, nullptr, 3000, 0xef6ac0e4c7f74e6aull},
    {"Stage1", 1, nullptr, 3000, 0x8bc080d60b159724ull},
    {"Stage3", 2, nullptr, 3000, 0xa18f74b3d39831eaull},
    {"Intro", 1, "", 3000, 0x642eada753eb85a9ull},
    {"Level", 1, "", 3000, 0xcac0c447b7393067ull},
    {"Custom", 2, "", 3000, 0x7e31c6a7bcb6a6c9ull},
    {"Stage", 1, "", 3000, 0x85e5e7359b370f72ull},
    {"Stage1", 2, "", 3000, 0xb1181c15bdac006dull},
    {"Stage2", 1, "", 3000, 0x4165004564afc28cull},
    {"Stage2", 2, "", 3000, 0x07e3be18a6d322ebull},
    {"Stage3", 1, "", 3000, 0x829c11e09c4e2493ull},
    {"Stage4", 1, "", 3000, 0xfd1137ce94f7b0b3ull},
    {"Stage4", 2, "", 3000, 0xe337ab15b6e2c87aull},
    {"Stage5", 1, "", 3000, 0x726157f769febbd7ull},
    {"Stage6", 2, "", 3000, 0x89e905e7d4d6e380ull},
    {"Stage7", 1, "", 3000, 0xbff48b3b570d95cfull},
    {"Stage8", 2, "", 3000, 0xafdc658e344d5730ull},
    {"Stage9", 1, "", 3000, 0xeed7a71db7851004ull},
    {"Stage10", 2, "", 3000, 0xf83f7199cafe149aull},
    {"Stage9", 1, nullptr, 3000, 0x62a67b359046e50aull},
    {"Intro", 1, "custom", 20000, 0x0a86943745dda8bbull},
    {"Intro", 1, "preset1", 20000, 0xcab733c5dffdf341ull},
    {"Intro", 1, "preset3", 20000, 0x72af673f39be15b6ull},
    {"Intro", 1, "stage3", 20000, 0x0a4d0529b9168156ull},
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
