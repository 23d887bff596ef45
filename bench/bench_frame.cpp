// The cost of one frame of a busy single-lane stage, contacts included, in the
// headless host: only Platform::step is timed (the world's step and the
// clocks), not the bot that gives the input nor the bookkeeping around it.
//
//  - BM_Stage1Frame: "Stage1" played by the autopilot once the field has
//    filled, with a target it never reaches, so walls and enemy phases keep
//    coming.
//  - BM_HeaviestEnemyPhaseFrame: the heaviest enemy phase the custom menu
//    allows (pattern 8: groups of four kind-4 enemies, 10 groups a phase,
//    speed 30, one wall between phases), timed only in enemy-phase frames
//    with enemies on the field; and the same at speed 5, where they fire.
//  - BM_ThreeLaneEnemyPhaseFrame: the same on the three-lane "Stage7",
//    where each group is one formation per lane: pattern 8 (four kind-4
//    enemies a lane, 12 a group) and pattern 5 (five kind-1 a lane, the
//    15 a group that is the most enemies any pattern sends), at speed 30
//    and 5.
//  - BM_ThreeLaneWallPhaseFrame: the closed-lane "Stage9" at speed 30 (six
//    blocks and a point a wave), timed only in wall-phase frames with walls
//    on the field.
//  - BM_SimRun: frames simulated per second of a whole run the way
//    `gapwing sim --autopilot` makes one, menus included, and the same with a
//    fixed press pattern instead of the bot, which shows what the game
//    itself costs.
//
// A lost craft is put back at once (the stage reloaded, untimed), so every
// timed frame is a frame in play.

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "autopilot/Autopilot.h"
#include "engine/FieldAccess.h"
#include "engine/Fields.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "GamePlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "spawner/ObstacleLoop_1_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace {

using Settings = std::map<std::string, int>;

int intField(engine::Component& component, std::string_view name) {
    return engine::FieldAccess(component).get(name, 0);
}

int countTagged(const engine::World& world, std::string_view tag) {
    int count = 0;
    for (const auto& object : world.objects()) {
        count += object->tag() == tag && object->activeInHierarchy() ? 1 : 0;
    }
    return count;
}

/// A stage kept in play by the autopilot; frames that do not show what the
/// benchmark is after are stepped untimed.
class BusyStage {
public:
    enum class Wanted { FilledField, EnemyPhase, WallPhase };

    BusyStage(std::string scene, Settings settings, Wanted wanted)
        : scene_(std::move(scene)), settings_(std::move(settings)), wanted_(wanted) {
        restart();
    }

    /// Steps untimed until the next frame is one to measure, then steps it
    /// and returns the seconds Platform::step took.
    double timedFrame() {
        while (!wantedNow()) {
            untimedFrame();
        }
        autopilot_->beforeFrame(platform_.world(), platform_.input());
        const auto start = std::chrono::steady_clock::now();
        platform_.step();
        const auto end = std::chrono::steady_clock::now();
        ++timedFrames_;
        objectSum_ += static_cast<double>(platform_.world().objects().size());
        enemySum_ += countTagged(platform_.world(), "Enemy");
        enemyBulletSum_ += countTagged(platform_.world(), "Bullet_Enemy");
        return std::chrono::duration<double>(end - start).count();
    }

    void report(benchmark::State& state) const {
        const double frames = timedFrames_ > 0 ? static_cast<double>(timedFrames_) : 1.0;
        state.counters["objects"] = objectSum_ / frames;
        state.counters["enemies"] = enemySum_ / frames;
        state.counters["enemy_bullets"] = enemyBulletSum_ / frames;
        state.counters["restarts"] = restarts_;
    }

private:
    static constexpr int kFillFrames = 600;  // walls all the way down the field, the first enemy phase

    void restart() {
        for (const auto& [key, value] : settings_) {
            platform_.settings().setInt(key, value);
        }
        autopilot::AutopilotOptions options;
        options.playMenus = false;
        autopilot_.emplace(options);
        platform_.world().loadScene(scene_);
        framesInStage_ = 0;
        ++restarts_;
    }

    void untimedFrame() {
        autopilot_->beforeFrame(platform_.world(), platform_.input());
        platform_.step();
        ++framesInStage_;
    }

    bool wantedNow() {
        engine::World& world = platform_.world();
        const auto* controller = world.findComponent<game::MainGameScript>();
        if (world.activeSceneName() != scene_ || controller == nullptr || controller->STOP) {
            if (world.activeSceneName() == scene_ || framesInStage_ > 0) {
                restart();
            }
            return false;
        }
        if (wanted_ == Wanted::FilledField) {
            return framesInStage_ >= kFillFrames;
        }
        engine::Component* spawner = world.findComponent<game::ObstacleLoop_1_3DScript>();
        if (spawner == nullptr) {
            spawner = world.findComponent<game::ObstacleLoop_2_3DScript>();
        }
        if (spawner == nullptr) {
            return false;
        }
        if (wanted_ == Wanted::WallPhase) {
            return intField(*spawner, "intSpawnMode") == 0 && countTagged(world, "Obstacle") > 0;
        }
        return intField(*spawner, "intSpawnMode") == 1 && countTagged(world, "Enemy") > 0;
    }

    headless::Platform platform_{gametest::gameConfig()};
    std::optional<autopilot::Autopilot> autopilot_;
    std::string scene_;
    Settings settings_;
    Wanted wanted_;
    int framesInStage_ = 0;
    std::int64_t timedFrames_ = 0;
    double objectSum_ = 0.0;
    double enemySum_ = 0.0;
    double enemyBulletSum_ = 0.0;
    double restarts_ = -1.0;  // the first load is no restart
};

void measureFrames(benchmark::State& state, BusyStage& stage) {
    for (auto _ : state) {
        state.SetIterationTime(stage.timedFrame());
    }
    stage.report(state);
}

void BM_Stage1Frame(benchmark::State& state) {
    BusyStage stage("Stage1", {{"CUSTOM_MAX_TARGET", 100000}}, BusyStage::Wanted::FilledField);
    measureFrames(state, stage);
}
BENCHMARK(BM_Stage1Frame)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Range: the stored speed. At 30, the fastest the menu allows, the kind-4
// enemies cross their firing window in fewer than the 20 frames their first
// shot needs, so that phase has no bullets; at 5 they live longest, fire,
// and crowd the field most.
void BM_HeaviestEnemyPhaseFrame(benchmark::State& state) {
    BusyStage stage("Stage",
                    {{"CUSTOM_MAX_TARGET", 100000},
                     {"CUSTOM_ENEMY_PATTERN", 8},
                     {"CUSTOM_SPAWN_ENEMY", 10},
                     {"CUSTOM_SPEED", static_cast<int>(state.range(0))},
                     {"CUSTOM_SPAWN_OBSTACLE", 1},
                     {"CUSTOM_ENEMY_HP", 10}},
                    BusyStage::Wanted::EnemyPhase);
    measureFrames(state, stage);
}
BENCHMARK(BM_HeaviestEnemyPhaseFrame)
    ->Arg(30)
    ->Arg(5)
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

// Ranges: the stored pattern and speed.
void BM_ThreeLaneEnemyPhaseFrame(benchmark::State& state) {
    BusyStage stage("Stage7",
                    {{"CUSTOM_MAX_TARGET", 100000},
                     {"CUSTOM_ENEMY_PATTERN", static_cast<int>(state.range(0))},
                     {"CUSTOM_SPAWN_ENEMY", 10},
                     {"CUSTOM_SPEED", static_cast<int>(state.range(1))},
                     {"CUSTOM_SPAWN_OBSTACLE", 1},
                     {"CUSTOM_ENEMY_HP", 10}},
                    BusyStage::Wanted::EnemyPhase);
    measureFrames(state, stage);
}
BENCHMARK(BM_ThreeLaneEnemyPhaseFrame)
    ->Args({8, 30})
    ->Args({8, 5})
    ->Args({5, 30})
    ->Args({5, 5})
    ->UseManualTime()
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

void BM_ThreeLaneWallPhaseFrame(benchmark::State& state) {
    BusyStage stage("Stage9",
                    {{"CUSTOM_MAX_TARGET", 100000},
                     {"CUSTOM_SPAWN_OBSTACLE", 1000},
                     {"CUSTOM_SPEED", 30}},
                    BusyStage::Wanted::WallPhase);
    measureFrames(state, stage);
}
BENCHMARK(BM_ThreeLaneWallPhaseFrame)->UseManualTime()->Iterations(20000)->Unit(benchmark::kMicrosecond);

// A run from the title: the bot (or the press pattern) plays, the menus lead
// on, a lost game goes back through "Over". items_per_second is simulated
// frames per second.
void simRun(benchmark::State& state, bool autopilot) {
    const int frames = static_cast<int>(state.range(0));
    for (auto _ : state) {
        headless::Platform platform{gametest::gameConfig()};
        std::optional<autopilot::Autopilot> bot;
        if (autopilot) {
            bot.emplace();
        }
        platform.world().loadScene(autopilot ? "Intro" : "Stage1");
        for (int frame = 1; frame <= frames; ++frame) {
            if (bot) {
                bot->beforeFrame(platform.world(), platform.input());
            } else if (frame % 37 == 0) {
                platform.input().mouseDown(0, {360.0f, 640.0f});
            } else if (frame % 37 == 15) {
                platform.input().mouseUp(0, {360.0f, 640.0f});
            }
            platform.step();
            if (!autopilot && platform.world().activeSceneName() == "Over") {
                platform.world().loadScene("Stage1");
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
}

void BM_SimRunAutopilot(benchmark::State& state) { simRun(state, true); }
BENCHMARK(BM_SimRunAutopilot)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SimRunPressPattern(benchmark::State& state) { simRun(state, false); }
// Each run builds its platform, which parses every scene: over 100000 frames
// that counts for little, as in a long soak.
BENCHMARK(BM_SimRunPressPattern)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
