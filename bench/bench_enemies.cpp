// Cost of a frame of a busy enemy phase in the headless world: enemies of all
// four kinds streaming down a 720 x 1280 field, dashing, weaving and firing
// at the craft, topped up as they leave, the way the spawner keeps sending
// groups. Counts whole frames (contacts, every Update, destroys). At 256 the
// field is packed so tight that enemies touch each other, and the contact
// step, not the enemies' own code, takes most of the frame.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "PlayField.h"

namespace {

constexpr float kSpeed = 8.0f;

class EnemyField {
public:
    /// Sends enemies until `count` are on the field, spread across it.
    void topUp(int count) {
        while (static_cast<int>(field_.world().findWithTag("Enemy").size()) < count) {
            field_.sendEnemy(sent_, -300.0f + static_cast<float>(sent_ % 7) * 100.0f, kSpeed);
            ++sent_;
        }
    }

    void step() { field_.step(); }
    std::size_t objects() { return field_.objects(); }

private:
    bench::PlayField field_;
    int sent_ = 0;
};

void BM_EnemyPhaseFrame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    EnemyField field;
    for (int warmUp = 0; warmUp < 200; ++warmUp) {
        field.topUp(enemies);
        field.step();
    }
    for (auto _ : state) {
        field.topUp(enemies);
        field.step();
    }
    state.SetItemsProcessed(state.iterations() * enemies);
    state.counters["objects"] = static_cast<double>(field.objects());
}

BENCHMARK(BM_EnemyPhaseFrame)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
