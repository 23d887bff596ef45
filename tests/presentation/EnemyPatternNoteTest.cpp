// The custom menu's note says which group a stored enemy pattern sends:
// how many, which kind, and the extra hits; anything outside the patterns
// reads as the first, as the spawners take it.

#include <string>

#include <gtest/gtest.h>

#include "presentation/EnemyPatternNoteScript.h"

namespace {

TEST(EnemyPatternNote, SaysTheGroupEachPatternSends) {
    const struct {
        int pattern;
        std::string words;
    } cases[] = {
        {1, "4 SPIKE MINES: DASH, NO FIRE"},
        {2, "3 SAUCERS: DASH AND FIRE"},
        {3, "3 RINGS: WEAVE AND FIRE, +1 HP"},
        {4, "3 CRUISERS: DASH, WEAVE, FIRE, +2 HP"},
        {5, "5 SPIKE MINES: DASH, NO FIRE"},
        {6, "4 SAUCERS: DASH AND FIRE"},
        {7, "4 RINGS: WEAVE AND FIRE, +1 HP"},
        {8, "4 CRUISERS: DASH, WEAVE, FIRE, +2 HP"},
        {0, "4 SPIKE MINES: DASH, NO FIRE"},
        {9, "4 SPIKE MINES: DASH, NO FIRE"},
        {-2147483647 - 1, "4 SPIKE MINES: DASH, NO FIRE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(game::EnemyPatternNoteScript::describePattern(c.pattern), c.words) << "pattern " << c.pattern;
    }
}

}  // namespace
