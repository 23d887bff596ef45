/*
 * Feeds the contact tracker hand-placed boxes step by step and checks which pairs it reports as
 * newly touching. The tracker remembers the pairs of the last step, so what a step reports depends
 * on the steps before it. Tests therefore either run one tracker through a sequence, moving boxes
 * apart or leaving them out to make it forget, or start a new tracker where no memory may carry
 * over. Boxes are cubes of side 32 unless stated, so centres up to 32 apart along an axis overlap
 * on that axis.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "ContactBoxes.h"
#include "engine/ContactTracker.h"

namespace {

using contacts_test::moving;
using contacts_test::resting;
using engine::ContactBox;
using engine::ContactPair;
using engine::ContactTracker;
using Pairs = std::vector<ContactPair>;

class ContactTrackerTest : public testing::Test {
protected:
    Pairs step(const std::vector<ContactBox>& boxes) { return tracker.step(boxes); }

    ContactTracker tracker;
};

// Centres 20 apart overlap, so the first step reports the pair and the next four stay silent while
// it is still counted as touching.
TEST_F(ContactTrackerTest, ReportsAPairOnceWhileItStaysTouchingAndAgainAfterAStepApart) {
    const ContactBox block = resting(1, {0, 0, 0});
    const ContactBox near = resting(2, {20, 0, 0});
    EXPECT_EQ(step({block, near}), (Pairs{{1, 2}}));
    for (int frame = 0; frame < 4; ++frame) {
        EXPECT_EQ(step({block, near}), Pairs{});
    }
    EXPECT_EQ(tracker.touchingCount(), 1u);

    // Leaving is still touching at the start of the step; the next step is
    // the first one apart.
    EXPECT_EQ(step({block, moving(2, {20, 0, 0}, {100, 0, 0})}), Pairs{});
    EXPECT_EQ(step({block, resting(2, {100, 0, 0})}), Pairs{});
    EXPECT_EQ(tracker.touchingCount(), 0u);

    // The sweep starts clear at 100 and ends overlapping at 20. The pair was forgotten in the step
    // before, so this is a new begin.
    EXPECT_EQ(step({block, moving(2, {100, 0, 0}, {20, 0, 0})}), (Pairs{{1, 2}}));
}

// Without a body on either side, neither a pass straight through nor two boxes at the same spot is
// reported or counted.
TEST_F(ContactTrackerTest, APairNeedsABodyOnOneSide) {
    const glm::vec3 start{-150, 0, 0};
    const glm::vec3 end{150, 0, 0};
    EXPECT_EQ(step({resting(1, {0, 0, 0}, 16, false), moving(2, start, end, 16, false)}), Pairs{});
    EXPECT_EQ(step({resting(1, {0, 0, 0}, 16, false), resting(2, {0, 0, 0}, 16, false)}), Pairs{});
    EXPECT_EQ(tracker.touchingCount(), 0u);

    // Each half gets its own tracker, because a pair remembered from the other would not be
    // reported again.
    ContactTracker lowerHasBody;
    EXPECT_EQ(lowerHasBody.step(std::vector{resting(1, {0, 0, 0}, 16, true), moving(2, start, end, 16, false)}),
              (Pairs{{1, 2}}));
    ContactTracker higherHasBody;
    EXPECT_EQ(higherHasBody.step(std::vector{resting(1, {0, 0, 0}, 16, false), moving(2, start, end, 16, true)}),
              (Pairs{{1, 2}}));
}

TEST_F(ContactTrackerTest, ForgetsBoxesMissingFromAStep) {
    const ContactBox a = resting(1, {0, 0, 0});
    const ContactBox b = resting(2, {10, 0, 0});
    const ContactBox c = resting(3, {-10, 0, 0});
    EXPECT_EQ(step({a, b, c}), (Pairs{{1, 2}, {1, 3}, {2, 3}}));

    // C is switched off for a step: its pairs go, the others stay known.
    EXPECT_EQ(step({a, b}), Pairs{});
    EXPECT_EQ(tracker.touchingCount(), 1u);

    // Back where it was, still overlapping: a fresh begin.
    EXPECT_EQ(step({a, b, c}), (Pairs{{1, 3}, {2, 3}}));

    // An empty step forgets every pair, so all three begin again afterwards.
    EXPECT_EQ(step({}), Pairs{});
    EXPECT_EQ(tracker.touchingCount(), 0u);
    EXPECT_EQ(step({a, b, c}), (Pairs{{1, 2}, {1, 3}, {2, 3}}));
}

// The same boxes given in any order give the same sorted report; ids above
// 32 bits keep their full value and order.
TEST_F(ContactTrackerTest, ReportOrderIsSortedAndIndependentOfInputOrder) {
    const std::uint64_t big = std::uint64_t{1} << 40;
    const std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
    // The first five boxes all overlap one another, which gives ten pairs; the two near x = 500
    // touch only each other. Cut to 32 bits, big + 2 would become 2, the id of the very box it
    // touches.
    std::vector<ContactBox> boxes{
        resting(top, {0, 0, 0}),      resting(5, {10, 0, 0}),  resting(big + 1, {20, 0, 0}),
        resting(big, {-10, 0, 0}),    resting(9, {0, 20, 0}),  resting(big + 2, {500, 0, 0}),
        resting(2, {505, 0, 0}, 16, false),
    };
    const Pairs expected{{2, big + 2}, {5, 9},   {5, big},       {5, big + 1}, {5, top},       {9, big},
                         {9, big + 1}, {9, top}, {big, big + 1}, {big, top},   {big + 1, top}};

    std::mt19937 shuffler(1234);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(boxes.begin(), boxes.end(), shuffler);
        // A new tracker each round: a reused one would report nothing after the first, as all
        // pairs would already be touching.
        EXPECT_EQ(ContactTracker{}.step(boxes), expected) << "round " << round;
    }
}

TEST_F(ContactTrackerTest, ABoxWithANonFiniteCoordinateTouchesNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A few boxes, whose pairs are all tried, and many, which are swept.
    for (const std::uint64_t count : {3u, 40u}) {
        SCOPED_TRACE(count);
        std::vector<ContactBox> boxes;
        for (std::uint64_t id = 1; id <= count; ++id) {
            // At 20 apart, neighbours overlap but second neighbours, 40 apart, do not, so `count`
            // boxes give exactly count - 1 pairs.
            boxes.push_back(resting(id, {float(id) * 20, 0, 0}));
        }
        // Each of the four odd boxes has a finite part that would touch box 1 at x = 20 if the bad
        // value were ignored. The bad values cover start and end, centre and half size.
        boxes.push_back(moving(100, {0, 0, 0}, {nan, 0, 0}));
        boxes.push_back(moving(101, {inf, 0, 0}, {0, 0, 0}));
        ContactBox growsWithoutEnd = resting(102, {0, 0, 0});
        growsWithoutEnd.current.halfSize.y = inf;
        boxes.push_back(growsWithoutEnd);
        ContactBox minusInfinity = resting(103, {20, 0, 0});
        minusInfinity.previous.halfSize.z = -inf;
        boxes.push_back(minusInfinity);

        const Pairs began = ContactTracker{}.step(boxes);
        ASSERT_EQ(began.size(), count - 1);
        for (std::size_t i = 0; i < began.size(); ++i) {
            EXPECT_EQ(began[i], (ContactPair{i + 1, i + 2}));
        }
    }
}

// Layers and filters may change from one step to the next, a filter even
// keeping its address: each step pairs boxes by what they are in it.
TEST_F(ContactTrackerTest, EachStepPairsBoxesByTheLayersAndFiltersTheyHaveThen) {
    engine::ContactFilter filter{{2}};
    // The filter is captured by reference, so every filtered box points at the same object and
    // sees later changes to its layers.
    const auto box = [&filter](std::uint64_t id, std::uint32_t layer, bool filtered, float x) {
        ContactBox made = resting(id, {x, 0, 0});
        made.layer = layer;
        made.reactsTo = filtered ? &filter : nullptr;
        return made;
    };
    // Used between checks to make the tracker forget the pair. Otherwise an empty report could
    // just mean that the pair was already touching.
    const auto apart = [&](std::uint32_t otherLayer) {
        return std::vector{box(1, 1, true, 0), box(2, otherLayer, true, 500)};
    };
    const auto together = [&](std::uint32_t otherLayer) {
        return std::vector{box(1, 1, true, 0), box(2, otherLayer, true, 10)};
    };

    EXPECT_EQ(step(together(3)), Pairs{}) << "neither reacts to the other's layer";
    filter.layers = {3};
    EXPECT_EQ(step(together(3)), (Pairs{{1, 2}})) << "the same filter now reacts to layer 3";
    EXPECT_EQ(step(apart(3)), Pairs{});
    filter.layers = {2};
    EXPECT_EQ(step(together(3)), Pairs{}) << "and no longer does";
    EXPECT_EQ(step(together(2)), (Pairs{{1, 2}})) << "the second box moved to layer 2";
    EXPECT_EQ(step(apart(2)), Pairs{});

    // A box with a filter of its own at another address, then none at all.
    engine::ContactFilter other{{1}};
    // Layers 1 and 4 are both outside the shared filter {2}. Only the second box's own filter
    // reaches layer 1, and one side reacting is enough.
    std::vector boxes = together(4);
    boxes[1].reactsTo = &other;
    EXPECT_EQ(step(boxes), (Pairs{{1, 2}}));
    EXPECT_EQ(step(apart(4)), Pairs{});
    boxes[1].reactsTo = nullptr;
    boxes[0].reactsTo = nullptr;
    EXPECT_EQ(step(boxes), (Pairs{{1, 2}})) << "no filter reacts to every layer";
    EXPECT_EQ(step({}), Pairs{});
    EXPECT_EQ(step(boxes), (Pairs{{1, 2}}));
}

}  // namespace
