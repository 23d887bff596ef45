// The cost of the summary line against the number of stored keys (it once
// looked each key up among those before it), and the peak memory of a long
// run that reloads a scene every hundred frames, against a short one: the
// summary's records keep a flat footprint however long the run.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "platform/common/AdvertisingSdk.h"
#include "sim/SimRecord.h"

namespace {

void BM_SummaryWithStoredKeys(benchmark::State& state) {
    engine::MemorySettingsStore settings;
    for (int key = 0; key < state.range(0); ++key) {
        settings.setInt("KEY_" + std::to_string(key), key);
    }
    const platform::AdvertisingSdk advertising(platform::AdSdkConfig{});
    const sim::SimRecord record;
    for (auto _ : state) {
        std::ostringstream out;
        record.writeSummary(out, "Intro", false, 1, settings, advertising, sim::Json::object());
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SummaryWithStoredKeys)->RangeMultiplier(10)->Range(100, 100'000)->Complexity()->Unit(benchmark::kMillisecond);

// Runs `gapwing sim` as a program of its own (a forked copy of this one would
// start from this process's memory) and reports its peak resident memory.
long peakKilobytesOfRun(int frames) {
    const std::string script = "/tmp/gapwing-bench-reload-" + std::to_string(::getpid()) + ".txt";
    {
        std::ofstream out(script);
        for (int frame = 50; frame < frames; frame += 100) {
            out << frame << " back\n" << frame + 20 << " press BUTTON_PLAY\n" << frame + 40 << " press BUTTON_STAGE_1\n";
        }
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string framesText = std::to_string(frames);
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            ::_exit(127);
        }
        ::execl(GAPWING_PROGRAM, GAPWING_PROGRAM, "sim", "--scene", "Stage1", "--frames", framesText.c_str(), "--input",
                script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    std::remove(script.c_str());
    return usage.ru_maxrss;
}

// The peak of a reloading run of the given length, as counters (KB).
void BM_ReloadingRunPeakMemory(benchmark::State& state) {
    long peak = 0;
    for (auto _ : state) {
        peak = peakKilobytesOfRun(static_cast<int>(state.range(0)));
    }
    state.counters["peak_KB"] = static_cast<double>(peak);
}
BENCHMARK(BM_ReloadingRunPeakMemory)->Arg(10'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
