// Cost of one contact step in a playing field of 720 x 1280 with enemies,
// bullets, blocks and points all moving, against checking every pair.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/ContactTracker.h"

namespace {

using engine::ContactBox;

constexpr float kFieldWidth = 720.0f;
constexpr float kFieldHeight = 1280.0f;
constexpr int kRecordedFrames = 64;

struct Kind {
    glm::vec3 halfSize;
    float topSpeed;  // units per frame
    bool hasBody;
};

// Roughly the mix of a busy enemy phase: many bullets, some enemies, the
// walls and points scrolling through.
constexpr Kind kBullet{{4, 8, 4}, 30, true};
constexpr Kind kEnemy{{32, 32, 32}, 8, true};
constexpr Kind kBlock{{40, 40, 40}, 6, false};
constexpr Kind kPoint{{16, 16, 16}, 6, false};

const Kind& kindFor(int index) {
    switch (index % 10) {
        case 0:
        case 1: return kEnemy;
        case 2:
        case 3: return kBlock;
        case 4: return kPoint;
        default: return kBullet;
    }
}

// The boxes of `count` bodies bouncing around the field, frame after frame.
std::vector<std::vector<ContactBox>> recordFrames(int count) {
    std::mt19937 random(2024);
    std::uniform_real_distribution<float> across(0.0f, kFieldWidth);
    std::uniform_real_distribution<float> along(0.0f, kFieldHeight);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);

    std::vector<ContactBox> boxes(count);
    std::vector<glm::vec3> velocities(count);
    for (int i = 0; i < count; ++i) {
        const Kind& kind = kindFor(i);
        boxes[i].id = std::uint64_t(i) + 1;
        boxes[i].hasBody = kind.hasBody;
        boxes[i].current = {{across(random), along(random), 0.0f}, kind.halfSize};
        velocities[i] = glm::vec3(unit(random), unit(random), 0.0f) * kind.topSpeed;
    }

    std::vector<std::vector<ContactBox>> frames;
    for (int frame = 0; frame < kRecordedFrames; ++frame) {
        for (int i = 0; i < count; ++i) {
            ContactBox& box = boxes[i];
            box.previous = box.current;
            glm::vec3& center = box.current.center;
            center += velocities[i];
            if (center.x < 0.0f || center.x > kFieldWidth) velocities[i].x = -velocities[i].x;
            if (center.y < 0.0f || center.y > kFieldHeight) velocities[i].y = -velocities[i].y;
        }
        frames.push_back(boxes);
    }
    return frames;
}

double perStep(const benchmark::State& state, std::int64_t total) {
    return double(total) / double(state.iterations());
}

void BM_ContactStep(benchmark::State& state) {
    const auto frames = recordFrames(int(state.range(0)));
    engine::ContactTracker tracker;
    std::size_t frame = 0;
    std::int64_t begins = 0;
    std::int64_t touching = 0;
    for (auto _ : state) {
        const auto began = tracker.step(frames[frame]);
        benchmark::DoNotOptimize(began.data());
        begins += std::int64_t(began.size());
        touching += std::int64_t(tracker.touchingCount());
        frame = (frame + 1) % frames.size();
    }
    state.counters["begins_per_step"] = perStep(state, begins);
    state.counters["touching_per_step"] = perStep(state, touching);
}

// What the broad phase saves: the same narrow test on every pair.
void BM_AllPairsForComparison(benchmark::State& state) {
    const auto frames = recordFrames(int(state.range(0)));
    std::size_t frame = 0;
    std::int64_t touching = 0;
    for (auto _ : state) {
        const std::vector<ContactBox>& boxes = frames[frame];
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if ((boxes[i].hasBody || boxes[j].hasBody) && engine::sweptOverlap(boxes[i], boxes[j])) {
                    ++touching;
                }
            }
        }
        frame = (frame + 1) % frames.size();
    }
    state.counters["touching_per_step"] = perStep(state, touching);
}

}  // namespace

BENCHMARK(BM_ContactStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllPairsForComparison)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
