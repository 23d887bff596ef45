// What a screenshot costs the frame that takes it on the desktop host: a
// frame without a capture, the same frame with one, and the readback alone.
// The PNG is encoded on the capture's own thread; the benchmark waits for it
// outside the timed part, so the figures show the cost on the frame path:
// a frame with a capture should cost about a frame plus its readback.
#include <benchmark/benchmark.h>

#ifdef GAPWING_DESKTOP

#include <filesystem>
#include <memory>

#include "OffscreenHost.h"
#include "platform/gl/ScreenCapture.h"
#include "platform/sdl/DesktopHost.h"

namespace {

constexpr const char* kDataFolder = "gapwing-bench-capture";

/// The Share scene at the width of range(0), a few frames in; nullptr, the
/// benchmark skipped, without a window.
std::unique_ptr<desktop::DesktopHost> openShare(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    auto host = bench::openOffscreenHost(state, "Share", 3, width, width * 16 / 9, kDataFolder);
    if (host) {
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
    auto host = openShare(state);
    if (!host) {
        return;
    }
    for (auto _ : state) {
        frame(*host);
    }
}

void BM_FrameWithCapture(benchmark::State& state) {
    auto host = openShare(state);
    if (!host) {
        return;
    }
    const auto file = std::filesystem::temp_directory_path() / kDataFolder / "bench.png";
    for (auto _ : state) {
        host->screenshots().request(file);
        frame(*host);
        state.PauseTiming();
        host->screenshots().flush();  // the encoder's work, off the frame path
        state.ResumeTiming();
    }
}

void BM_Readback(benchmark::State& state) {
    auto host = openShare(state);
    if (!host) {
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
