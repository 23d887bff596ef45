#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/ContactTracker.h"

namespace {

using engine::ContactBox;
using engine::ContactPair;
using engine::ContactTracker;
using Pairs = std::vector<ContactPair>;

bool reacts(const ContactBox& self, const ContactBox& other) {
    return self.reactsTo == nullptr || self.reactsTo->reaches(other.layer);
}

// The tracker as it would be without a broad phase: every pair, every step.
class AllPairsTracker {
public:
    Pairs step(const std::vector<ContactBox>& boxes) {
        Pairs now;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const ContactBox& a = boxes[i];
                const ContactBox& b = boxes[j];
                const bool matters = reacts(a, b) || reacts(b, a);
                if (matters && (a.hasBody || b.hasBody) && engine::sweptOverlap(a, b)) {
                    now.push_back(std::minmax(a.id, b.id));
                }
            }
        }
        std::sort(now.begin(), now.end());
        Pairs began;
        std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                            std::back_inserter(began));
        touching_ = now;
        return began;
    }

    std::size_t touchingCount() const { return touching_.size(); }

private:
    Pairs touching_;
};

// Filters of every shape: none, one layer, some layers, every layer.
const std::vector<engine::ContactFilter> kFilters{{{}}, {{0}}, {{1}}, {{1, 2}}, {{0, 2, 3}}, {{0, 1, 2, 3}}};

// Random worlds on a half-unit grid, so that faces and edges meet exactly and
// many boxes share an x edge, in fields from crowded to sparse. Boxes move up
// to 300 units a step, sometimes change size, and now and then miss a step.
// With layers, boxes take one of four layers and react to every layer or to
// one of the filters above.
class RandomWorld {
public:
    explicit RandomWorld(std::uint32_t seed, bool withLayers = false) : random_(seed) {
        const float fields[] = {60.0f, 300.0f, 1500.0f};
        field_ = fields[pick(0, 2)];
        const int count = pick(2, 60);
        std::unordered_set<std::uint64_t> usedIds;
        while (int(boxes_.size()) < count) {
            const std::uint64_t id = random_();
            if (!usedIds.insert(id).second) {
                continue;
            }
            ContactBox box;
            box.id = id;
            box.hasBody = pick(0, 1) == 1;
            box.current = {{place(), place(), place() * 0.1f}, {size(), size(), size()}};
            if (withLayers) {
                box.layer = std::uint32_t(pick(0, 3));
                const int filter = pick(-1, int(kFilters.size()) - 1);
                box.reactsTo = filter < 0 ? nullptr : &kFilters[std::size_t(filter)];
            }
            boxes_.push_back(box);
        }
    }

    std::vector<ContactBox> nextStep() {
        std::vector<ContactBox> present;
        for (ContactBox& box : boxes_) {
            box.previous = box.current;
            box.current.center += glm::vec3(move(), move(), move() * 0.1f);
            if (pick(0, 3) == 0) {
                box.current.halfSize = {size(), size(), size()};
            }
            if (pick(0, 9) != 0) {
                present.push_back(box);
            }
        }
        return present;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    float halfUnits(int low, int high) { return float(pick(2 * low, 2 * high)) * 0.5f; }
    float place() { return halfUnits(0, int(field_)); }
    float size() { return halfUnits(0, 40); }
    float move() { return pick(0, 2) == 0 ? 0.0f : halfUnits(-300, 300); }

    std::mt19937_64 random_;
    float field_ = 0.0f;
    std::vector<ContactBox> boxes_;
};

class BroadPhaseAgreement : public testing::TestWithParam<bool> {};

TEST_P(BroadPhaseAgreement, ReportsWhatCheckingEveryPairReports) {
    constexpr std::uint32_t kWorlds = 3000;
    constexpr int kSteps = 4;
    std::size_t reportsSeen = 0;
    for (std::uint32_t seed = 1; seed <= kWorlds; ++seed) {
        RandomWorld world(seed, GetParam());
        ContactTracker tracker;
        AllPairsTracker reference;
        for (int stepIndex = 0; stepIndex < kSteps; ++stepIndex) {
            const std::vector<ContactBox> boxes = world.nextStep();
            const Pairs expected = reference.step(boxes);
            ASSERT_EQ(tracker.step(boxes), expected) << "seed " << seed << ", step " << stepIndex;
            ASSERT_EQ(tracker.touchingCount(), reference.touchingCount()) << "seed " << seed;
            reportsSeen += expected.size();
        }
    }
    // The worlds must actually produce contacts for the comparison to mean anything.
    EXPECT_GT(reportsSeen, std::size_t{kWorlds});
}

INSTANTIATE_TEST_SUITE_P(Worlds, BroadPhaseAgreement, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "WithLayersAndFilters" : "OneLayer";
                         });

}  // namespace
