// Cost of a frame of a busy enemy phase in the headless world: enemies of all
// four kinds streaming down a 720 x 1280 field, dashing, weaving and firing
// at the craft, topped up as they leave, the way the spawner keeps sending
// groups. Counts whole frames (contacts, every Update, destroys). At 256 the
// field is packed so tight that enemies touch each other, and the contact
// step, not the enemies' own code, takes most of the frame.
#include <benchmark/benchmark.h>

#include <string>

#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "GamePlatform.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr float kEntryY = 700.0f;
constexpr float kExitY = -700.0f;
constexpr float kSpeed = 8.0f;

class EnemyField {
public:
    EnemyField()
        : mainGame_(platform_.world().createObject("GameController").addComponent<game::MainGameScript>()),
          spawner_(platform_.world().createObject("Spawner")) {
        mainGame_.SCREEN_W = 720;
        mainGame_.SCREEN_H = 1280;
        mainGame_.PLAYER_X = 0.0f;
        mainGame_.PLAYER_Y = -500.0f;
        platform_.step();
    }

    /// Sends enemies until `count` are on the field, spread across it.
    void topUp(int count) {
        while (static_cast<int>(platform_.world().findWithTag("Enemy").size()) < count) {
            const float x = -300.0f + static_cast<float>(sent_ % 7) * 100.0f;
            switch (sent_ % 4) {
                case 0: send<game::Enemy_1_3DScript>("Enemy1", x); break;
                case 1: send<game::Enemy_2_3DScript>("Enemy2", x); break;
                case 2: send<game::Enemy_3_3DScript>("Enemy3", x); break;
                default: send<game::Enemy_4_3DScript>("Enemy4", x); break;
            }
            ++sent_;
        }
    }

    void step() { platform_.step(); }
    std::size_t objects() { return platform_.world().objects().size(); }

private:
    template <class Enemy>
    void send(const std::string& templateName, float x) {
        engine::World& world = platform_.world();
        engine::GameObject& object = world.instantiate(platform_.scenes().objectTemplate(templateName));
        const game::enemy::SpawnValues values{.floatX1 = x,
                                             .floatX2 = x,
                                             .floatY1 = kEntryY,
                                             .floatY2 = kExitY,
                                             .floatSpeedX = kSpeed,
                                             .floatSpeedY = kSpeed,
                                             .floatEnemyHP = 3.0f};
        object.getComponent<Enemy>()->spawnEnemy(values, &mainGame_);
        object.setParent(&spawner_, true);
        object.transform().localScale = glm::vec3(1.0f);
    }

    headless::Platform platform_{gametest::gameConfig()};
    game::MainGameScript& mainGame_;
    engine::GameObject& spawner_;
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
