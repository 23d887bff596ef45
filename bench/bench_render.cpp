// Frame time of a busy stage in the desktop host on this machine's renderer
// (Mesa's software rasteriser here), at the default window size and at a
// phone-sized 1080 x 1920: drawing alone, and whole frames while the
// autopilot plays.
#include <benchmark/benchmark.h>

#ifdef GAPWING_DESKTOP

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <utility>

#include "OffscreenHost.h"
#include "autopilot/Autopilot.h"
#include "engine/World.h"
#include "platform/sdl/DesktopHost.h"

namespace {

constexpr int kWarmUpFrames = 1100;  // into an enemy phase of Stage1, the busiest part of play

void playFrame(desktop::DesktopHost& host, autopilot::Autopilot& autopilot) {
    host.input().newFrame();
    host.pollEvents();
    autopilot.beforeFrame(host.world(), host.input());
    host.stepWorld();
    host.draw();
    host.present();
    host.finishDrawing();
}

/// Still meshes spread over the three lanes: walls and enemies standing
/// about, to make the stage busier than play makes it (play itself shows
/// some 15 to 30 meshes at a time).
void addClutter(engine::World& world, int count) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> across(-340.0f, 340.0f);
    std::uniform_real_distribution<float> along(-600.0f, 600.0f);
    const char* meshes[] = {"wall_block", "enemy1", "enemy2", "enemy3", "enemy4", "point"};
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = world.createObject("Clutter");
        engine::MeshRenderer renderer;
        renderer.mesh = meshes[i % 6];
        renderer.size = glm::vec3(64.0f);
        renderer.material.color = {0.4f + 0.1f * static_cast<float>(i % 6), 0.5f, 0.8f, 1.0f};
        object.meshRenderer = renderer;
        object.transform().localPosition = {across(random), along(random), -250.0f * static_cast<float>(i % 3 - 1)};
    }
}

/// Stage1 at the width of range(0), played by `autopilot` into its enemy
/// phase, with range(1) clutter meshes added; nullptr, the benchmark skipped,
/// without a window.
std::unique_ptr<desktop::DesktopHost> openBusyStage(benchmark::State& state, autopilot::Autopilot& autopilot) {
    const int width = static_cast<int>(state.range(0));
    auto host = bench::openOffscreenHost(state, "Stage1", 11, width, width * 16 / 9, "gapwing-bench");
    if (!host) {
        return nullptr;
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        playFrame(*host, autopilot);
    }
    addClutter(host->world(), static_cast<int>(state.range(1)));
    return host;
}

void BM_DrawBusyStage(benchmark::State& state) {
    autopilot::Autopilot autopilot;
    auto host = openBusyStage(state, autopilot);
    if (!host) {
        return;
    }
    for (auto _ : state) {
        host->draw();
        host->present();
        host->finishDrawing();
    }
    state.counters["meshes"] = host->meshesDrawn();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

/// The busy stage's draw pass by pass, each waited out before the next, so
/// that each counter (milliseconds a frame) is that pass's own cost.
void BM_DrawPassesOfBusyStage(benchmark::State& state) {
    using Pass = gl::WindowedCore::DrawPass;
    constexpr std::pair<Pass, const char*> kNames[] = {{Pass::Clear, "clear_ms"},       {Pass::Scene, "scene_ms"},
                                                       {Pass::ScaleUp, "scale_up_ms"},  {Pass::Effects, "effects_ms"},
                                                       {Pass::Interface, "interface_ms"}};
    autopilot::Autopilot autopilot;
    auto host = openBusyStage(state, autopilot);
    if (!host) {
        return;
    }
    std::map<Pass, double> seconds;
    for (auto _ : state) {
        for (const auto& [pass, name] : kNames) {
            const auto start = std::chrono::steady_clock::now();
            host->drawPass(pass);
            host->finishDrawing();
            seconds[pass] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        host->present();
        host->finishDrawing();
    }
    for (const auto& [pass, name] : kNames) {
        state.counters[name] = 1000.0 * seconds[pass] / static_cast<double>(state.iterations());
    }
}

void BM_PlayBusyStage(benchmark::State& state) {
    autopilot::Autopilot autopilot;
    auto host = openBusyStage(state, autopilot);
    if (!host) {
        return;
    }
    int meshes = 0;
    for (auto _ : state) {
        playFrame(*host, autopilot);
        meshes = std::max(meshes, host->meshesDrawn());
    }
    state.counters["peak_meshes"] = meshes;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_DrawBusyStage)
    ->ArgNames({"width", "clutter"})
    ->ArgsProduct({{540, 1080}, {0, 300, 1000}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DrawPassesOfBusyStage)
    ->ArgNames({"width", "clutter"})
    ->ArgsProduct({{540, 1080}, {0, 300}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PlayBusyStage)
    ->ArgNames({"width", "clutter"})
    ->ArgsProduct({{540, 1080}, {0, 300}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

#endif  // GAPWING_DESKTOP

BENCHMARK_MAIN();
