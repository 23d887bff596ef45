// Cost of a frame per object as the play field fills, from 25 to 400
// objects: enemies of all four kinds streaming down and firing at the craft,
// the craft's bullets flying up through them, and wall blocks scrolling down
// that both kinds of bullet break on. The field is kept at the object count
// by sending more as others leave, die or break. Only the world's frame step
// is timed; `ns_per_object` is its cost divided by the objects in the world.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "PlayField.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "player/Bullet3DScript.h"

namespace {

constexpr float kTop = bench::PlayField::kTop;
constexpr float kBottom = bench::PlayField::kBottom;
constexpr float kEnemySpeed = 8.0f;
constexpr float kBulletSpeed = 20.0f;
constexpr float kBlockSpeed = 5.0f;

class CrowdedField {
public:
    /// Sends an enemy, a bullet of the craft or a wall block in turn until
    /// the world holds `count` objects, and scrolls the blocks.
    void topUp(int count) {
        scrollBlocks();
        while (static_cast<int>(objects()) < count) {
            switch (sent_++ % 3) {
                case 0: sendEnemy(); break;
                case 1: sendBullet(); break;
                default: sendBlock(); break;
            }
        }
    }

    /// The seconds the world's frame step took.
    double timedStep() {
        const auto start = std::chrono::steady_clock::now();
        field_.step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    std::size_t objects() { return field_.objects(); }

private:
    float across() { return std::uniform_real_distribution<float>(-330.0f, 330.0f)(random_); }

    void sendEnemy() {
        const float x = across();
        field_.sendEnemy(enemies_++, x, kEnemySpeed);
    }

    // From the craft's line upwards, leaving at the top.
    void sendBullet() {
        engine::GameObject& object = field_.instantiate("BulletPlayer");
        object.getComponent<game::Bullet3DScript>()->spawnBullet(across(), -500.0f, 0.0f, 32.0f, 32.0f, 0.0f,
                                                                 -kBulletSpeed, 720, 1280, &field_.mainGame());
    }

    // A block a quarter of the field wide, somewhere above the field; the
    // benchmark itself moves it down and takes it away at the bottom.
    void sendBlock() {
        engine::GameObject& object = field_.instantiate("Obstacle");
        object.transform().localScale = glm::vec3(0.25f, 1.0f, 1.0f);
        object.transform().localPosition = {across(), kTop + std::uniform_real_distribution<float>(0.0f, 600.0f)(random_),
                                            0.0f};
        blocks_.emplace_back(&object);
    }

    void scrollBlocks() {
        std::erase_if(blocks_, [this](const engine::Ref<engine::GameObject>& block) {
            engine::GameObject* object = block.get();
            if (object == nullptr) {
                return true;
            }
            object->transform().localPosition.y -= kBlockSpeed;
            if (object->transform().localPosition.y < kBottom) {
                field_.world().destroy(*object);
                return true;
            }
            return false;
        });
    }

    bench::PlayField field_;
    std::vector<engine::Ref<engine::GameObject>> blocks_;
    std::mt19937 random_{7};
    int sent_ = 0;
    int enemies_ = 0;
};

void BM_FramePerObject(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    CrowdedField field;
    for (int warmUp = 0; warmUp < 400; ++warmUp) {
        field.topUp(count);
        field.timedStep();
    }
    double objects = 0.0;
    double seconds = 0.0;
    for (auto _ : state) {
        field.topUp(count);
        objects += static_cast<double>(field.objects());
        const double step = field.timedStep();
        seconds += step;
        state.SetIterationTime(step);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["objects"] = objects / frames;
    state.counters["ns_per_object"] = seconds * 1e9 / objects;
}

BENCHMARK(BM_FramePerObject)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
