// Behaviour drift: a table of `gapwing sim` runs, each held as a hash of the
// bytes it prints (the summary line). Any change to what the game does in
// those frames (a score, a load frame, a log line, a stored value) changes
// the hash.
//
// When behaviour changes on purpose, run
//     GAPWING_PRINT_GOLDEN=1 build/tests/gapwing_tests --gtest_filter='*GoldenRun*'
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
    {"Intro", 1, nullptr, 3000, 0x01fb96ae9b1a44f2ull},
    {"Stage", 2, nullptr, 3000, 0x380260c41ac9c8c2ull},
    {"Stage1", 1, nullptr, 3000, 0xcaea9c529c08c724ull},
    {"Stage3", 2, nullptr, 3000, 0x2f9c69ed6e270042ull},
    {"Intro", 1, "", 3000, 0x0ad1372ec78bfdbdull},
    {"Level", 1, "", 3000, 0x6a374fcf3959e4d3ull},
    {"Custom", 2, "", 3000, 0x46d0d3636de778ddull},
    {"Stage", 1, "", 3000, 0xb429f2e3116e47daull},
    {"Stage1", 2, "", 3000, 0x1c6ed1afa0a3cb21ull},
    {"Stage2", 1, "", 3000, 0x28a59298a08d761cull},
    {"Stage2", 2, "", 3000, 0xe7f2ff19f568d257ull},
    {"Stage3", 1, "", 3000, 0xc21347c4031590cfull},
    {"Stage4", 1, "", 3000, 0x70b1c66715aa9599ull},
    {"Stage4", 2, "", 3000, 0x85885a02d84817dcull},
    {"Stage5", 1, "", 3000, 0xd72c54aba4b75e03ull},
    {"Stage6", 2, "", 3000, 0x10fc8db98bb13670ull},
    {"Stage7", 1, "", 3000, 0x283951568c20388full},
    {"Stage8", 2, "", 3000, 0x3c8ed2554fcd482aull},
    {"Stage9", 1, "", 3000, 0x9b427d37ed508584ull},
    {"Stage10", 2, "", 3000, 0x48e866dfafd09828ull},
    {"Stage9", 1, nullptr, 3000, 0x10de7614b833f362ull},
    {"Intro", 1, "custom", 20000, 0x113c83301b132f17ull},
    {"Intro", 1, "preset1", 20000, 0x7ed22d29464530edull},
    {"Intro", 1, "preset3", 20000, 0x5e67969887e3ecabull},
    {"Intro", 1, "stage3", 20000, 0x864498e4418fec6eull},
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
