// Frame time of a busy stage in the desktop host on this machine's renderer
// (Mesa's software rasteriser here), at the default window size and at a
// phone-sized 1080 x 1920: drawing alone, and whole frames while the
// autopilot plays. And the pacing of pictures on a display of 60, 90 or 144
// Hz: the share of refreshes that get a new picture, and how even the
// scrolling field moves from refresh to refresh.
#include <benchmark/benchmark.h>

#ifdef GAPWING_DESKTOP

#include <algorithm>
#include <chrono>
#include <map>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "OffscreenHost.h"
#include "autopilot/Autopilot.h"
#include "engine/World.h"
#include "platform/common/StepClock.h"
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

/// The spread of `moves` over their mean (0: all the same).
double spreadOverMean(const std::vector<double>& moves) {
    if (moves.empty()) {
        return 0.0;
    }
    double mean = 0.0;
    for (const double move : moves) {
        mean += move;
    }
    mean /= static_cast<double>(moves.size());
    double variance = 0.0;
    for (const double move : moves) {
        variance += (move - mean) * (move - mean);
    }
    return mean > 0.0 ? std::sqrt(variance / static_cast<double>(moves.size())) / mean : 0.0;
}

/// Refreshes of a display at range(0) Hz on a simulated clock while the
/// autopilot plays Stage1. range(1) 1: every refresh draws each object
/// between its last two steps (the hosts now); 0: a picture only when the
/// world steps, the refreshes between show the last one again (the hosts
/// before). Each iteration is one refresh; the counters are over them all.
void BM_PaceRefreshes(benchmark::State& state) {
    const double hz = static_cast<double>(state.range(0));
    const bool everyRefresh = state.range(1) != 0;
    autopilot::Autopilot autopilot;
    auto host = bench::openOffscreenHost(state, "Stage1", 11, 540, 960, "gapwing-bench");
    if (!host) {
        return;
    }
    for (int frame = 0; frame < 200; ++frame) {
        playFrame(*host, autopilot);
    }
    const engine::GameObject* tile = host->world().find("SceneryTile1");
    if (tile == nullptr) {
        state.SkipWithError("Stage1 has no SceneryTile1");
        return;
    }
    double nowMs = 0.0;
    int refreshes = 0;
    int newPictures = 0;
    std::optional<double> lastMoment;
    std::optional<float> lastTileY;
    std::vector<double> moves;
    // Where the last two steps left the tile: the field scrolls while they
    // differ. A step that wraps the tiles round is drawn where it lands, by
    // design, so its refreshes are left out of the evenness.
    float steppedY = tile->worldPosition().y;
    bool scrolling = false;
    bool scrolledBefore = false;
    for (auto _ : state) {
        nowMs += 1000.0 / hz;
        host->pollEvents();
        autopilot.beforeFrame(host->world(), host->input());
        float tileY = lastTileY.value_or(0.0f);
        const bool stepped = host->refreshAt(nowMs);
        if (stepped) {
            const float stepMove = std::abs(tile->worldPosition().y - steppedY);
            scrolling = stepMove > 0.0f && stepMove < gl::StepInterpolation::kLongestTravel;
            steppedY = tile->worldPosition().y;
        }
        if (everyRefresh) {
            tileY = host->project(glm::vec3(host->core().drawnPlacement(*tile)[3])).y;
        } else if (stepped) {
            tileY = host->project(tile->worldPosition()).y;
        }
        host->present();
        host->finishDrawing();
        ++refreshes;
        const double moment = everyRefresh ? host->core().shownMoment() : static_cast<double>(host->world().frameCount());
        if (!lastMoment || moment != *lastMoment) {
            ++newPictures;
        }
        lastMoment = moment;
        // Both ends of the move inside scrolling: a start or a stop of the
        // field is not a pacing matter.
        if (lastTileY && scrolling && scrolledBefore) {
            // The tile scrolls down; a move up is its wrap, not motion.
            const double move = *lastTileY - tileY;
            if (move >= 0.0 && move < 200.0) {
                moves.push_back(move);
            }
        }
        lastTileY = tileY;
        scrolledBefore = scrolling;
    }
    state.counters["new_picture_share"] = static_cast<double>(newPictures) / std::max(1, refreshes);
    state.counters["move_spread_over_mean"] = spreadOverMean(moves);
}

/// The hosts before: a step, and its picture, once a whole step's time was
/// owed (a millisecond early counts), the time owed kept up to one step.
class SteppedPictures {
public:
    bool refresh(double nowMs) {
        owedMs_ += started_ ? nowMs - lastMs_ : kStepMs;
        started_ = true;
        lastMs_ = nowMs;
        if (owedMs_ + 1.0 < kStepMs) {
            return false;
        }
        owedMs_ = std::min(owedMs_ - kStepMs, kStepMs);
        return true;
    }

private:
    static constexpr double kStepMs = 25.0;
    bool started_ = false;
    double lastMs_ = 0.0;
    double owedMs_ = 0.0;
};

/// From a press to the first refresh whose picture shows the step that takes
/// it up, on a display of range(0) Hz; range(1) as for BM_PaceRefreshes.
/// Presses come at 997 evenly spread moments over the refreshes; a picture
/// drawn at a refresh is seen at the same next one either way, so that
/// part is left out.
void BM_PressToPicture(benchmark::State& state) {
    const double hz = static_cast<double>(state.range(0));
    const bool everyRefresh = state.range(1) != 0;
    double totalMs = 0.0;
    double worstMs = 0.0;
    int presses = 0;
    for (auto _ : state) {
        for (int press = 0; press < 997; ++press) {
            platform::StepClock clock;
            SteppedPictures before;
            const double pressMs = 500.0 + press * 5.017;
            for (int refresh = 0;; ++refresh) {
                const double nowMs = refresh * 1000.0 / hz;
                const bool stepped = everyRefresh ? clock.refresh(nowMs, 40) : before.refresh(nowMs);
                // Events read before a refresh are stepped by its step, if it has one.
                const bool shows = stepped && (!everyRefresh || clock.fraction() > 0.0f);
                if (nowMs >= pressMs && shows) {
                    totalMs += nowMs - pressMs;
                    worstMs = std::max(worstMs, nowMs - pressMs);
                    ++presses;
                    break;
                }
            }
        }
    }
    state.counters["mean_ms"] = totalMs / std::max(1, presses);
    state.counters["worst_ms"] = worstMs;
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

BENCHMARK(BM_PaceRefreshes)
    ->ArgNames({"hz", "every_refresh"})
    ->ArgsProduct({{60, 90, 144}, {0, 1}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_PressToPicture)
    ->ArgNames({"hz", "every_refresh"})
    ->ArgsProduct({{60, 90, 144}, {0, 1}})
    ->Iterations(1);

#endif  // GAPWING_DESKTOP

BENCHMARK_MAIN();
