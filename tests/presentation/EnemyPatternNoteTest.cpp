// The custom menu's note says which group a stored enemy pattern sends:
// how many, which kind, and the extra hits; anything outside the patterns
// reads as the first, as the spawners take it.

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "actors/EnemyCatalogue.h"
#include "presentation/EnemyPatternNoteScript.h"

namespace {

using game::EnemyPatternNoteScript;
using game::enemy::kKindCount;
using game::enemy::kPatternCount;

TEST(EnemyPatternNote, SaysTheGroupEachFirstPatternSends) {
    const struct {
        int pattern;
        std::string words;
    } cases[] = {
        {1, "4 SPIKE MINES: DASH, NO FIRE"},
        {2, "3 SAUCERS: DASH AND FIRE"},
        {3, "3 RINGS: WEAVE AND FIRE, +1 HP"},
        {4, "3 CRUISERS: DASH, WEAVE, FIRE, +2 HP"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EnemyPatternNoteScript::describePattern(c.pattern), c.words) << "pattern " << c.pattern;
    }
}

// The second patterns send the first ones' groups with one enemy more.
TEST(EnemyPatternNote, TheSecondPatternsSayOneEnemyMore) {
    EXPECT_EQ(EnemyPatternNoteScript::describePattern(kKindCount + 1), "5 SPIKE MINES: DASH, NO FIRE");
    for (int pattern = 1; pattern <= kKindCount; ++pattern) {
        const std::string first = EnemyPatternNoteScript::describePattern(pattern);
        const std::string second = EnemyPatternNoteScript::describePattern(pattern + kKindCount);
        const std::size_t space = first.find(' ');
        ASSERT_NE(space, std::string::npos) << first;
        EXPECT_EQ(second, std::to_string(std::stoi(first.substr(0, space)) + 1) + first.substr(space))
            << "pattern " << pattern + kKindCount;
    }
}

TEST(EnemyPatternNote, AnythingOutsideThePatternsReadsAsTheFirst) {
    for (const int pattern : {0, kPatternCount + 1, -1, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(EnemyPatternNoteScript::describePattern(pattern), "4 SPIKE MINES: DASH, NO FIRE") << "pattern " << pattern;
    }
}

}  // namespace
