#include <climits>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/FieldAccess.h"
#include "flow/MainGameScript.h"
#include "player/CraftRules.h"

namespace gametest {
namespace {

// The lines are written over the label's old text, which may be longer or
// shorter than the new line; the numbers run to both ends of int.
TEST(CraftLinesTest, LinesReplaceWhateverTheLabelHeld) {
    const std::vector<std::string> before = {"", "x", std::string(200, '#')};
    struct Case {
        std::string scene;
        int score;
        int hiScore;
        float hitPoints;
        float maxHitPoints;
        std::string scoreLine;
        std::string hitPointLine;
    };
    const std::vector<Case> cases = {
        {"STAGE1", 0, 0, 3.0f, 3.0f, "STAGE1\n SCORE : 0 - HI : 0", "HP 3/3"},
        {"", 12, 345, 0.9f, 10.0f, "\n SCORE : 12 - HI : 345", "HP 0/10"},
        {"STAGE3", INT_MIN, INT_MAX, -2.5f, 2147483520.0f, "STAGE3\n SCORE : -2147483648 - HI : 2147483647",
         "HP -2/2147483520"},
        {std::string(100, 'S'), -7, 99999999, -2147483648.0f, 1.0f,
         std::string(100, 'S') + "\n SCORE : -7 - HI : 99999999", "HP -2147483648/1"},
        // Out of int's range or not a number, as a scene file may hold.
        {"S", 1, 1, 3e20f, std::numeric_limits<float>::infinity(), "S\n SCORE : 1 - HI : 1",
         "HP 2147483647/2147483647"},
        {"S", 1, 1, -3e20f, std::numeric_limits<float>::quiet_NaN(), "S\n SCORE : 1 - HI : 1",
         "HP -2147483648/0"},
    };
    for (const Case& item : cases) {
        for (const std::string& old : before) {
            SCOPED_TRACE(item.scoreLine + " over " + std::to_string(old.size()) + " characters");
            game::MainGameScript controller;
            engine::FieldAccess fields(controller);
            *fields.find<int>("intScore") = item.score;
            *fields.find<int>("intHiScore") = item.hiScore;

            std::string line = old;
            game::craft::writeScoreLine(line, item.scene, controller);
            EXPECT_EQ(line, item.scoreLine);
            game::craft::appendFrameRate(line, 1.0f / 64.0f);
            EXPECT_EQ(line, item.scoreLine + " 64");

            std::string hitPoints = old;
            game::craft::writeHitPointText(hitPoints, item.hitPoints, item.maxHitPoints);
            EXPECT_EQ(hitPoints, item.hitPointLine);
        }
    }
}

}  // namespace
}  // namespace gametest
