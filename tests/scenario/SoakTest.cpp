// A long autopilot session across all eleven stages, single-lane ("Stage",
// "Stage1" to "Stage4") and three-lane ("Stage5" to "Stage10"): one game,
// many rounds, each started on a stage with a level preset or a set of custom
// values and played on through clears, game overs and the menus (the bot
// presses restart on "Over", play on "Intro", stage 1 on "Level"). A lost
// round is an ordinary outcome. Nothing may crash, and after
// every frame the hit points stay within 0..3, the score within
// 0..99999999, the collected count within the target, and the scene holds
// fewer than 2000 objects.
//
// GAPWING_SOAK_FRAMES sets the length of the whole session (default 200000),
// so that a slow build can run a shorter one.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "autopilot/AutopilotMenus.h"
#include "ScenarioRun.h"
#include "player/Player_2_3DScript.h"

namespace {

using scenario::CustomValues;
using scenario::ScenarioRun;

std::int64_t soakFrames() {
    constexpr std::int64_t kDefault = 200000;
    const char* text = std::getenv("GAPWING_SOAK_FRAMES");
    if (text == nullptr || *text == '\0') {
        return kDefault;
    }
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return (*end == '\0' && value > 0) ? value : kDefault;
}

struct Round {
    const char* scene;
    CustomValues values;
};

// The stored defaults, the four presets and the heaviest enemy phases the
// custom menu allows, spread over the stages of both modes. Single-lane and
// three-lane rounds take turns, so that every part of the session meets both.
const CustomValues kDefaults{10, 1, 5, 5, 1, 5};
const CustomValues kHeaviest{10, 10, 10, 1, 8, 30};
const CustomValues kMostCrowded{10, 10, 10, 1, 8, 5};  // the heaviest enemies, slow enough to fire
const CustomValues kLongWalls{25, 3, 2, 10, 6, 12};    // long wall phases, short enemy phases
const std::vector<Round> kRounds{
    {"Stage1", kDefaults},
    {"Stage5", scenario::levelPreset(1)},
    {"Stage", scenario::levelPreset(1)},
    {"Stage6", scenario::levelPreset(2)},
    {"Stage2", scenario::levelPreset(2)},
    {"Stage7", scenario::levelPreset(3)},
    {"Stage3", scenario::levelPreset(3)},
    {"Stage8", scenario::levelPreset(4)},
    {"Stage4", scenario::levelPreset(4)},
    {"Stage9", kDefaults},
    {"Stage", kHeaviest},
    {"Stage10", scenario::levelPreset(1)},
    {"Stage3", kDefaults},
    {"Stage5", kHeaviest},
    {"Stage1", scenario::levelPreset(4)},
    {"Stage6", kMostCrowded},
    {"Stage4", scenario::levelPreset(2)},
    {"Stage7", kLongWalls},
    {"Stage2", scenario::levelPreset(3)},
    {"Stage8", scenario::levelPreset(2)},
    {"Stage", scenario::levelPreset(3)},
    {"Stage9", scenario::levelPreset(4)},
    {"Stage1", kHeaviest},
    {"Stage10", kMostCrowded},
    {"Stage2", kMostCrowded},
    {"Stage5", kLongWalls},
    {"Stage4", kMostCrowded},
    {"Stage10", scenario::levelPreset(3)},
};

/// Stage names in the order of play: "Stage", then "Stage1" to "Stage10".
struct InPlayOrder {
    bool operator()(const std::string& left, const std::string& right) const {
        return left.size() != right.size() ? left.size() < right.size() : left < right;
    }
};

struct SoakCounts {
    std::int64_t frames = 0;
    int rounds = 0;
    int gameOvers = 0;
    int clears = 0;
    std::size_t mostObjects = 0;
    std::map<std::string, int, InPlayOrder> clearsByStage;  // by the stage cleared
    std::vector<long> peakByTenth;                           // KiB, after each tenth of the part
};

std::string peaksByTenth(const SoakCounts& counts) {
    std::string text;
    for (const long peak : counts.peakByTenth) {
        text += (text.empty() ? "" : " ") + std::to_string(peak);
    }
    return text;
}

std::string clearsPerStage(const SoakCounts& counts) {
    std::string text;
    for (const auto& [stage, clears] : counts.clearsByStage) {
        text += (text.empty() ? "" : ", ") + stage + " " + std::to_string(clears);
    }
    return text.empty() ? "none" : text;
}

/// The most memory the process has held so far, in KiB (VmHWM of Linux's
/// /proc/self/status; 0 where there is none). Printed after each tenth of a
/// part, so that one long run shows whether memory stays flat.
long peakMemoryKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

/// The invariants that must hold after every frame; false after the first
/// one broken, so that a broken run stops at once with one message.
bool invariantsHold(ScenarioRun& run) {
    const std::size_t objects = run.world().objects().size();
    EXPECT_LT(objects, 2000u) << "frame " << run.frame() << " in " << run.world().activeSceneName();
    if (game::MainGameScript* controller = run.controller()) {
        EXPECT_GE(controller->getScore(), 0);
        EXPECT_LE(controller->getScore(), game::MainGameScript::kMaxScore);
        EXPECT_GE(controller->getHiScore(), 0);
        EXPECT_LE(controller->getHiScore(), game::MainGameScript::kMaxScore);
    }
    if (game::Player_1_3DScript* craft = run.craft(); craft != nullptr && craft->hasStarted()) {
        const float hitPoints = scenario::floatField(*craft, "floatHP");
        EXPECT_GE(hitPoints, 0.0f) << "frame " << run.frame();
        EXPECT_LE(hitPoints, 3.0f) << "frame " << run.frame();
        EXPECT_LE(scenario::field<int>(*craft, "intTarget"), scenario::field<int>(*craft, "intMaxTarget"));
    }
    return !testing::Test::HasFailure();
}

/// Whether the scene leads nowhere by itself: no craft of either mode and no
/// menu button the bot knows.
bool isDeadEnd(ScenarioRun& run, const autopilot::AutopilotOptions& options) {
    const bool craft = run.craft() != nullptr || run.world().findComponent<game::Player_2_3DScript>() != nullptr;
    return !craft && !autopilot::menuChoiceFor(run.world().activeSceneName(), options);
}

/// Plays one round: from its stage on, through "Over" and the menus into
/// stage 1 and on, until the game comes back to the title a second time,
/// reaches a scene that leads nowhere, or 40000 frames have passed.
void playRound(ScenarioRun& run, const Round& round, const autopilot::AutopilotOptions& options,
               std::int64_t target, SoakCounts& counts) {
    const std::int64_t framesLeft = target - counts.frames;
    const std::int64_t tenth = std::max<std::int64_t>(target / 10, 1);
    run.storeCustom(round.values);
    run.load(round.scene);
    int titles = 0;
    int deadEndFrames = 0;
    for (std::int64_t frame = 0; frame < std::min<std::int64_t>(framesLeft, 40000); ++frame) {
        run.step();
        ++counts.frames;
        if (counts.frames % tenth == 0) {
            counts.peakByTenth.push_back(peakMemoryKiB());
        }
        counts.mostObjects = std::max(counts.mostObjects, run.world().objects().size());
        if (!invariantsHold(run)) {
            return;
        }
        if (run.loads().back().frame == run.frame() && run.loads().back().scene == "Intro" && ++titles == 2) {
            return;
        }
        deadEndFrames = isDeadEnd(run, options) ? deadEndFrames + 1 : 0;
        if (deadEndFrames > 100) {
            return;
        }
    }
}

// The session is split into four games of a quarter each, every one with its
// own seed and starting at another place in the rotation, so that CTest can
// run them side by side and a slow build stays within its time limit.
constexpr int kShards = 4;

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, AutopilotAcrossTheStagesThroughOversAndClears) {
    const int shard = GetParam();
    const std::int64_t target = (soakFrames() + kShards - 1) / kShards;
    const std::size_t firstRound = static_cast<std::size_t>(shard) * kRounds.size() / kShards;
    ScenarioRun run(2024 + static_cast<std::uint64_t>(shard));
    autopilot::AutopilotOptions options;  // menus included: restart on "Over"
    run.useAutopilot(options);
    SoakCounts counts;
    while (counts.frames < target && !HasFailure()) {
        const std::size_t loadsBefore = run.loads().size();
        const Round& round = kRounds[(firstRound + static_cast<std::size_t>(counts.rounds)) % kRounds.size()];
        playRound(run, round, options, target, counts);
        ++counts.rounds;
        const std::vector<scenario::SceneLoad>& loads = run.loads();
        for (std::size_t index = loadsBefore + 1; index < loads.size(); ++index) {
            const std::string& from = loads[index - 1].scene;
            const std::string& to = loads[index].scene;
            counts.gameOvers += to == "Over" ? 1 : 0;
            if (from.rfind("Stage", 0) == 0 && to.rfind("Stage", 0) == 0) {
                ++counts.clears;
                ++counts.clearsByStage[from];
            }
        }
    }
    for (const std::string& line : run.logLines()) {
        EXPECT_EQ(line.find("cannot be loaded"), std::string::npos) << line;
        EXPECT_EQ(line.find("failed while loading"), std::string::npos) << line;
    }
    std::cout << "[ SOAK     ] part " << shard + 1 << " of " << kShards << ": " << counts.frames << " frames, "
              << counts.rounds << " rounds, " << counts.clears << " clears, " << counts.gameOvers
              << " game overs, at most " << counts.mostObjects << " objects, peak memory " << peakMemoryKiB()
              << " KiB (after each tenth: " << peaksByTenth(counts) << "); clears per stage: " << clearsPerStage(counts)
              << "\n";
    EXPECT_GE(counts.frames, target);
    EXPECT_GT(counts.clears, 0);
    EXPECT_GT(counts.gameOvers, 0);
}

INSTANTIATE_TEST_SUITE_P(Session, Soak, testing::Range(0, kShards),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Part" + std::to_string(info.param + 1);
                         });

}  // namespace
