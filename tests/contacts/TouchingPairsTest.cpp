#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "engine/TouchingPairs.h"

namespace {

using engine::ContactPair;
using engine::TouchingPairs;

// A long run in which colliders come and go for good (ids are never reused)
// and pairs touch, part and touch again: every begin must match a plain set
// of last step's pairs, and the table must stay the size of what touches now.
TEST(TouchingPairs, BeginsMatchTheLastStepsPairsOverALongRunAndTheTableStaysSmall) {
    std::mt19937_64 random(99);
    TouchingPairs pairs;
    std::set<ContactPair> lastStep;
    std::uint64_t oldestId = 1;
    std::size_t begins = 0;
    for (int step = 0; step < 20000; ++step) {
        // Forty colliders alive at a time, two new ones a step.
        oldestId += 2;
        std::set<ContactPair> now;
        for (int pick = 0; pick < 30; ++pick) {
            const std::uint64_t a = oldestId + random() % 40;
            const std::uint64_t b = oldestId + random() % 40;
            if (a != b) {
                now.insert(std::minmax(a, b));
            }
        }
        for (const ContactPair& pair : now) {
            const bool began = pairs.noteTouching(pair);
            ASSERT_EQ(began, lastStep.count(pair) == 0) << "step " << step;
            // A second note in the same step is no second begin.
            ASSERT_FALSE(pairs.noteTouching(pair));
            begins += began ? 1 : 0;
        }
        pairs.endStep();
        ASSERT_EQ(pairs.touchingCount(), now.size());
        lastStep = now;
    }
    EXPECT_GT(begins, 100000u);
    EXPECT_LE(pairs.capacity(), 1024u);
}

}  // namespace
