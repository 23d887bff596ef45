// Cost of one contact step in a playing field of 720 x 1280 with enemies,
// bullets, blocks and points all moving, against checking every pair and
// against the broad phases of two well-known physics libraries on the same
// boxes: Box2D's dynamic tree and Bullet's dynamic tree and sweep and prune.
// Each peer only replaces the broad phase: its candidate pairs go through the
// same exact swept test and the same record of touching pairs, so every
// contender does the whole job of finding contact begins. At the end the run
// prints our time as a fraction of each peer's.
#include <benchmark/benchmark.h>

#include <box2d/b2_dynamic_tree.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <glm/common.hpp>

#include "engine/ContactTracker.h"
#include "engine/TouchingPairs.h"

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

// The box's bounds over the whole step, as every broad phase is given them.
struct Bounds {
    glm::vec3 low;
    glm::vec3 high;
};

Bounds sweptBounds(const ContactBox& box) {
    return {glm::min(box.previous.center - box.previous.halfSize, box.current.center - box.current.halfSize),
            glm::max(box.previous.center + box.previous.halfSize, box.current.center + box.current.halfSize)};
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

// What every peer does with the candidate pairs its broad phase gives: the
// exact swept test and the begins, exactly as the tracker does them.
class NarrowPhase {
public:
    void candidate(const ContactBox& a, const ContactBox& b) {
        if ((a.hasBody || b.hasBody) && engine::sweptOverlap(a, b)) {
            begins_ += touching_.noteTouching(std::minmax(a.id, b.id)) ? 1 : 0;
        }
    }
    void endStep() { touching_.endStep(); }
    std::int64_t begins() const { return begins_; }
    std::size_t touchingCount() const { return touching_.touchingCount(); }

private:
    engine::TouchingPairs touching_;
    std::int64_t begins_ = 0;
};

/// Box2D's dynamic tree: every box moved to its swept bounds, then every box
/// asks the tree for the boxes its bounds overlap; each pair is taken from
/// the side with the lower index. Box2D works in the plane, which these
/// boxes are in.
class Box2DTree {
public:
    explicit Box2DTree(const std::vector<ContactBox>& first) {
        for (std::size_t i = 0; i < first.size(); ++i) {
            proxies_.push_back(tree_.CreateProxy(aabbOf(first[i]), reinterpret_cast<void*>(i)));
        }
    }

    void step(const std::vector<ContactBox>& boxes, NarrowPhase& narrow) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const glm::vec3 moved = boxes[i].current.center - boxes[i].previous.center;
            tree_.MoveProxy(proxies_[i], aabbOf(boxes[i]), b2Vec2(moved.x, moved.y));
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            Query query{*this, boxes, narrow, i};
            tree_.Query(&query, aabbOf(boxes[i]));
        }
        narrow.endStep();
    }

private:
    struct Query {
        Box2DTree& owner;
        const std::vector<ContactBox>& boxes;
        NarrowPhase& narrow;
        std::size_t self;
        bool QueryCallback(int proxy) {
            const auto other = reinterpret_cast<std::size_t>(owner.tree_.GetUserData(proxy));
            if (other > self) {
                narrow.candidate(boxes[self], boxes[other]);
            }
            return true;
        }
    };

    static b2AABB aabbOf(const ContactBox& box) {
        const Bounds bounds = sweptBounds(box);
        b2AABB aabb;
        aabb.lowerBound.Set(bounds.low.x, bounds.low.y);
        aabb.upperBound.Set(bounds.high.x, bounds.high.y);
        return aabb;
    }

    b2DynamicTree tree_;
    std::vector<int> proxies_;
};

/// One of Bullet's broad phases: every box's swept bounds set, the
/// overlapping pairs worked out, and the pair cache walked.
class BulletBroadPhase {
public:
    BulletBroadPhase(std::unique_ptr<btBroadphaseInterface> broadPhase, const std::vector<ContactBox>& first)
        : dispatcher_(&configuration_), broadPhase_(std::move(broadPhase)) {
        for (std::size_t i = 0; i < first.size(); ++i) {
            const auto [low, high] = vectorsOf(first[i]);
            proxies_.push_back(broadPhase_->createProxy(low, high, BOX_SHAPE_PROXYTYPE, reinterpret_cast<void*>(i),
                                                        1, -1, &dispatcher_));
        }
    }

    void step(const std::vector<ContactBox>& boxes, NarrowPhase& narrow) {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const auto [low, high] = vectorsOf(boxes[i]);
            broadPhase_->setAabb(proxies_[i], low, high, &dispatcher_);
        }
        broadPhase_->calculateOverlappingPairs(&dispatcher_);
        btBroadphasePairArray& pairs = broadPhase_->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            const auto a = reinterpret_cast<std::size_t>(pairs[i].m_pProxy0->m_clientObject);
            const auto b = reinterpret_cast<std::size_t>(pairs[i].m_pProxy1->m_clientObject);
            narrow.candidate(boxes[a], boxes[b]);
        }
        narrow.endStep();
    }

private:
    static std::pair<btVector3, btVector3> vectorsOf(const ContactBox& box) {
        const Bounds bounds = sweptBounds(box);
        return {btVector3(bounds.low.x, bounds.low.y, bounds.low.z),
                btVector3(bounds.high.x, bounds.high.y, bounds.high.z)};
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadPhase_;
    std::vector<btBroadphaseProxy*> proxies_;
};

// Steps a peer through the recorded frames; a peer that does not find the
// tracker's begins is not measuring the same thing, and says so.
template <class Peer>
void runPeer(benchmark::State& state, Peer& peer, const std::vector<std::vector<ContactBox>>& frames) {
    engine::ContactTracker tracker;
    NarrowPhase check;
    std::int64_t expected = 0;
    for (const auto& frame : frames) {
        expected += std::int64_t(tracker.step(frame).size());
        peer.step(frame, check);
    }
    if (check.begins() != expected) {
        state.SkipWithError("the peer found other contact begins than the tracker");
        return;
    }
    NarrowPhase narrow;
    std::size_t frame = 0;
    for (auto _ : state) {
        peer.step(frames[frame], narrow);
        frame = (frame + 1) % frames.size();
    }
    state.counters["begins_per_step"] = perStep(state, narrow.begins());
}

void BM_Box2DDynamicTree(benchmark::State& state) {
    const auto frames = recordFrames(int(state.range(0)));
    Box2DTree tree(frames.front());
    runPeer(state, tree, frames);
}

void BM_BulletDbvt(benchmark::State& state) {
    const auto frames = recordFrames(int(state.range(0)));
    BulletBroadPhase dbvt(std::make_unique<btDbvtBroadphase>(), frames.front());
    runPeer(state, dbvt, frames);
}

void BM_BulletSweepAndPrune(benchmark::State& state) {
    const auto frames = recordFrames(int(state.range(0)));
    const btVector3 low(-1000.0f, -1000.0f, -1000.0f);
    const btVector3 high(kFieldWidth + 1000.0f, kFieldHeight + 1000.0f, 1000.0f);
    BulletBroadPhase sweep(std::make_unique<bt32BitAxisSweep3>(low, high, 4096u), frames.front());
    runPeer(state, sweep, frames);
}

/// The console report, then our step's time as a fraction of each peer's
/// for each count of boxes (below 1: ours is faster).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (!run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
                times_[run.run_name.function_name][std::stol(run.run_name.args)] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto& ours = times_["BM_ContactStep"];
        std::printf("\nOur contact step as a fraction of each peer's time (below 1: ours is faster)\n");
        std::printf("%-8s %18s %14s %22s\n", "boxes", "Box2D tree", "Bullet Dbvt", "Bullet sweep and prune");
        for (const auto& [boxes, time] : ours) {
            std::printf("%-8ld %18s %14s %22s\n", boxes, ratio(time, "BM_Box2DDynamicTree", boxes).c_str(),
                        ratio(time, "BM_BulletDbvt", boxes).c_str(),
                        ratio(time, "BM_BulletSweepAndPrune", boxes).c_str());
        }
    }

private:
    std::string ratio(double ours, const std::string& peer, long boxes) {
        const auto found = times_[peer].find(boxes);
        if (found == times_[peer].end() || found->second <= 0.0) {
            return "-";
        }
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", ours / found->second);
        return text;
    }

    std::map<std::string, std::map<long, double>> times_;  // by benchmark, then count of boxes
};

}  // namespace

BENCHMARK(BM_ContactStep)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AllPairsForComparison)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Box2DDynamicTree)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletDbvt)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulletSweepAndPrune)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
