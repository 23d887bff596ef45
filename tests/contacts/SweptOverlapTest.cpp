#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>

#include "ContactBoxes.h"
#include "engine/ContactTracker.h"

namespace {

using contacts_test::moving;
using contacts_test::morphing;
using contacts_test::resting;
using engine::ContactBox;
using engine::sweptOverlap;

struct SweepCase {
    std::string name;
    ContactBox a;
    ContactBox b;
    bool touches;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

ContactBox reversed(ContactBox box) {
    std::swap(box.previous, box.current);
    return box;
}

class SweptOverlap : public testing::TestWithParam<SweepCase> {};

// The answer cannot depend on which box comes first, nor on the direction
// time runs in: a miss run backwards is still a miss.
TEST_P(SweptOverlap, AnswersTheSameInEveryOrder) {
    const SweepCase& c = GetParam();
    EXPECT_EQ(sweptOverlap(c.a, c.b), c.touches);
    EXPECT_EQ(sweptOverlap(c.b, c.a), c.touches);
    EXPECT_EQ(sweptOverlap(reversed(c.a), reversed(c.b)), c.touches);
}

const glm::vec3 origin{0.0f};

// All boxes are cubes of side 32 unless stated, so centres 32 apart touch.
INSTANTIATE_TEST_SUITE_P(
    Cases, SweptOverlap,
    testing::Values(
        SweepCase{"RestingHalfAUnitApart", resting(1, origin), resting(2, {32.5f, 0, 0}), false},
        SweepCase{"RestingFacesTouch", resting(1, origin), resting(2, {32, 0, 0}), true},
        SweepCase{"RestingEdgesTouch", resting(1, origin), resting(2, {32, -32, 32}), true},
        SweepCase{"ZeroSizedBoxOnAFace", resting(1, origin), resting(2, {16, 5, 0}, 0.0f), true},
        // Both ends clear: only the sweep sees these.
        SweepCase{"ThroughAt300AlongX", resting(1, origin), moving(2, {-150, 0, 0}, {150, 0, 0}), true},
        SweepCase{"ThroughAt300AlongY", resting(1, origin), moving(2, {0, 150, 0}, {0, -150, 0}), true},
        SweepCase{"BesideAt300FacesTouch", resting(1, origin), moving(2, {-150, 32, 0}, {150, 32, 0}), true},
        SweepCase{"BesideAt300HalfAUnitOff", resting(1, origin), moving(2, {-150, 32.5f, 0}, {150, 32.5f, 0}),
                  false},
        SweepCase{"BesideAt300OffInDepth", resting(1, origin), moving(2, {-150, 0, 40}, {150, 0, 40}), false},
        SweepCase{"HeadOnBothAt150", moving(1, {-75, 0, 0}, {75, 0, 0}), moving(2, {75, 0, 0}, {-75, 0, 0}), true},
        SweepCase{"OvertakesMidStep", moving(1, {-100, 0, 0}, {100, 0, 0}), moving(2, {-40, 0, 0}, {60, 0, 0}),
                  true},
        SweepCase{"SideBySideApart", moving(1, origin, {300, 0, 0}), moving(2, {0, 40, 0}, {300, 40, 0}), false},
        // Each axis overlaps for a while, but never all at once: the box
        // slips past the corner.
        SweepCase{"DiagonalPastTheCorner", resting(1, origin), moving(2, {-100, 170, 0}, {170, -100, 0}), false},
        SweepCase{"DiagonalGrazesTheCorner", resting(1, origin), moving(2, {-100, 164, 0}, {164, -100, 0}), true},
        SweepCase{"GrowsIntoContact", resting(1, origin), morphing(2, {50, 0, 0}, 4, {50, 0, 0}, 40), true},
        // Shrinks faster than it closes in: the old size at the new place
        // would overlap.
        SweepCase{"ShrinksAsItApproaches", resting(1, origin), morphing(2, {60, 0, 0}, 40, {40, 0, 0}, 0), false},
        // Passing 30 off centre: in reach early in the step, in line late.
        SweepCase{"ShrinksBeforeItArrives", resting(1, origin), morphing(2, {-100, 30, 0}, 20, {100, 30, 0}, 0),
                  false},
        SweepCase{"ShrinksButStillArrives", resting(1, origin), morphing(2, {-100, 25, 0}, 20, {100, 25, 0}, 0),
                  true},
        SweepCase{"GrowsAfterItLeaves", resting(1, origin), morphing(2, {-100, 30, 0}, 0, {100, 30, 0}, 20),
                  false}),
    [](const testing::TestParamInfo<SweepCase>& info) { return info.param.name; });

}  // namespace
