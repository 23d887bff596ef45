// What a screenshot costs the frame that takes it on the desktop host: a
// frame without a capture, the same frame with one, and the readback alone.
// The PNG is encoded on the capture's own thread; the benchmark waits for it
// outside the timed part, so the figures show the cost on the frame path:
// a frame with a capture should cost about a frame plus its readback.
#include <benchmark/benchmark.h>

#ifdef GAPWING_DESKTOP

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GamePlatform.h"
#include "platform/gl/ScreenCapture.h"
#include "platform/sdl/DesktopHost.h"

namespace {

std::unique_ptr<desktop::DesktopHost> openShare(int width) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    desktop::HostConfig config;
    config.registerComponents = game::registerGameComponents;
    config.shippedDataDir = GAPWING_DATA_DIR;
    config.userDataDir = std::filesystem::temp_directory_path() / "gapwing-bench-capture";
    config.memorySettings = true;
    config.startScene = "Share";
    config.seed = 3;
    config.window.width = width;
    config.window.height = width * 16 / 9;
    std::string error;
    auto host = desktop::DesktopHost::create(config, error);
    if (host) {
        host->setFrameSeconds(1.0 / 40.0);
        for (int frame = 0; frame < 5; ++frame) {
            host->stepWorld();
            host->draw();
            host->present();
        }
    }
    return host;
}

void frame(desktop::DesktopHost& host) {
    host.stepWorld();
    host.draw();
    host.present();
    host.finishDrawing();
}

void BM_Frame(benchmark::State& state) {
    auto host = openShare(static_cast<int>(state.range(0)));
    if (!host) {
        state.SkipWithError("no offscreen window");
        return;
    }
    for (auto _ : state) {
        frame(*host);
    }
}

void BM_FrameWithCapture(benchmark::State& state) {
    auto host = openShare(static_cast<int>(state.range(0)));
    if (!host) {
        state.SkipWithError("no offscreen window");
        return;
    }
    const auto file = std::filesystem::temp_directory_path() / "gapwing-bench-capture" / "bench.png";
    for (auto _ : state) {
        host->screenshots().request(file);
        frame(*host);
        state.PauseTiming();
        host->screenshots().flush();  // the encoder's work, off the frame path
        state.ResumeTiming();
    }
}

void BM_Readback(benchmark::State& state) {
    auto host = openShare(static_cast<int>(state.range(0)));
    if (!host) {
        state.SkipWithError("no offscreen window");
        return;
    }
    host->draw();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gl::readView(host->layout().view()));
    }
    host->present();
}

}  // namespace

BENCHMARK(BM_Frame)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameWithCapture)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Readback)->ArgName("width")->Arg(540)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();

#endif  // GAPWING_DESKTOP

BENCHMARK_MAIN();
