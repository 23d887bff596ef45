// Frames per second of `gapwing sim` on a busy stage, run in-process: the
// autopilot plays "Stage1" with a target it never reaches, so walls and enemy
// groups keep coming (and a lost game loops back through the menus). The
// shipped Stage1 is used once it has a craft, else the test stage of
// tests/sim/scenes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "autopilot/AutopilotSteering.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sim/Sim.h"

namespace {

/// An output stream that throws everything away, so that writing the lines
/// is measured but not storing them.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

bool shippedStageHasCraft() {
    std::ifstream in(headless::Platform::shippedDataDir() / "scenes" / "Stage1.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text.find("\"Player_1_3DScript\"") != std::string::npos;
}

std::vector<std::string> busyStage(int frames) {
    std::vector<std::string> args{"--scene",    "Stage1", "--autopilot", "--frames", std::to_string(frames),
                                  "--set",      "CUSTOM_MAX_TARGET=100000"};
    if (!shippedStageHasCraft()) {
        const auto fixtures = std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "sim" / "scenes";
        args.insert(args.end(), {"--scenes", fixtures.string()});
    }
    return args;
}

void runFrames(benchmark::State& state, std::vector<std::string> args) {
    NullBuffer sink;
    std::ostream out(&sink);
    std::ostringstream err;
    const int frames = static_cast<int>(state.range(0));
    for (auto _ : state) {
        if (sim::runSim(args, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    state.SetLabel(shippedStageHasCraft() ? "shipped Stage1" : "test Stage1");
}

// items_per_second is simulated frames per second.
void BM_SimBusyStage(benchmark::State& state) { runFrames(state, busyStage(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_SimBusyStage)->Arg(4000)->Unit(benchmark::kMillisecond);

// The same with every output on: a trace line and two watches per frame.
void BM_SimBusyStageTraced(benchmark::State& state) {
    std::vector<std::string> args = busyStage(static_cast<int>(state.range(0)));
    args.insert(args.end(), {"--trace", "/dev/null", "--watch", "Player.position", "--watch",
                             "GameController.MainGameScript.intScore"});
    runFrames(state, args);
}
BENCHMARK(BM_SimBusyStageTraced)->Arg(4000)->Unit(benchmark::kMillisecond);

// One decision of the autopilot's controller on a crowded field: two walls
// and a dozen enemies and bullets in reach.
void BM_AutopilotDecision(benchmark::State& state) {
    autopilot::FieldView field;
    field.craft.along = -250.0f;
    field.craft.liftMin = -608.0f;
    field.craft.liftMax = 608.0f;
    field.craft.floorLift = -608.0f;
    const auto hazard = [](float along, float lift, float half, float speed, bool fatal) {
        autopilot::BoxView box;
        box.along = along;
        box.lift = lift;
        box.halfAlong = half;
        box.halfLift = fatal ? 640.0f : half;
        box.alongVelocity = speed;
        box.fatal = fatal;
        if (!fatal) {
            box.dashLine = 180.0f;
            box.dashFactor = 3.5f;
        }
        return box;
    };
    field.hazards = {hazard(200, 900, 32, -5, true), hazard(200, -636, 32, -5, true)};
    for (int index = 0; index < 12; ++index) {
        field.hazards.push_back(hazard(-100.0f + 40.0f * index, -300.0f + 50.0f * index, 40, -10, false));
    }
    const autopilot::Steering steering;
    const autopilot::SteeringTarget target{134.0f, 0.0f, 0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(steering.choosePress(field, target));
    }
}
BENCHMARK(BM_AutopilotDecision)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
