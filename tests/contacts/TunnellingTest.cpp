#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ContactBoxes.h"
#include "engine/ContactTracker.h"

namespace {

using contacts_test::moving;
using engine::ContactPair;
using engine::ContactTracker;

struct PassCase {
    std::string name;
    glm::vec3 direction;  // unit length
    float speed;          // units per frame
    bool targetComesToo;  // head-on, both at `speed`
};

void PrintTo(const PassCase& c, std::ostream* out) { *out << c.name; }

class Tunnelling : public testing::TestWithParam<PassCase> {};

// A fast box flies over a 32-unit box frame by frame, from well before to well
// after it. The frame ends are placed half a frame either side of the target,
// so above 64 units per frame no frame ever ends with the two overlapping.
TEST_P(Tunnelling, ReportsThePassExactlyOnce) {
    const PassCase& c = GetParam();
    const glm::vec3 frame = c.direction * c.speed;
    const int framesEachSide = int(std::ceil(64.0f / c.speed)) + 2;
    auto placeAt = [&](int i) { return frame * (float(i - framesEachSide) + 0.5f); };

    ContactTracker tracker;
    std::vector<ContactPair> reports;
    for (int i = 0; i + 1 < 2 * framesEachSide; ++i) {
        const glm::vec3 targetFrom = c.targetComesToo ? -placeAt(i) : glm::vec3(0.0f);
        const glm::vec3 targetTo = c.targetComesToo ? -placeAt(i + 1) : glm::vec3(0.0f);
        const std::vector boxes{moving(7, placeAt(i), placeAt(i + 1)),
                                moving(3, targetFrom, targetTo, contacts_test::kHalf, false)};
        for (const ContactPair& pair : tracker.step(boxes)) {
            reports.push_back(pair);
        }
    }
    EXPECT_EQ(reports, (std::vector<ContactPair>{{3, 7}}));
}

const glm::vec3 alongX{1, 0, 0};
const glm::vec3 alongY{0, 1, 0};
const glm::vec3 diagonal = glm::vec3(1, 1, 0) / std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(Passes, Tunnelling,
                         testing::Values(PassCase{"AlongXAt50", alongX, 50, false},
                                         PassCase{"AlongXAt150", alongX, 150, false},
                                         PassCase{"AlongXAt300", alongX, 300, false},
                                         PassCase{"AlongYAt50", alongY, 50, false},
                                         PassCase{"AlongYAt150", alongY, 150, false},
                                         PassCase{"AlongYAt300", alongY, 300, false},
                                         PassCase{"DiagonalAt50", diagonal, 50, false},
                                         PassCase{"DiagonalAt150", diagonal, 150, false},
                                         PassCase{"DiagonalAt300", diagonal, 300, false},
                                         PassCase{"HeadOnAlongXAt300", alongX, 300, true},
                                         PassCase{"HeadOnDiagonalAt300", diagonal, 300, true}),
                         [](const testing::TestParamInfo<PassCase>& info) { return info.param.name; });

}  // namespace
