/*
 * Checks that stored scores reach the labels as a caption, a line break and the number, first on a
 * label built by hand and then in the loaded "Over" scene.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "GamePlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "presentation/ScoreLabelScript.h"

namespace {

TEST(ScoreLabelScript, ShowsTheStoredScoreOfTheLastRunWhenTheSceneStarts) {
    headless::Platform platform{gametest::gameConfig()};
    platform.settings().setInt("SCORE", 1234);
    engine::GameObject& label = platform.world().createObject("UI_OVER_SCORE");
    // The text is an optional part of an object, so it has to be given here; the bare object below
    // goes without.
    label.text = engine::Text{};
    label.addComponent<game::ScoreLabelScript>();
    engine::GameObject& bare = platform.world().createObject("NoLabel");
    bare.addComponent<game::ScoreLabelScript>();  // without a label it does nothing
    platform.step();
    EXPECT_EQ(label.text->text, "SCORE\n1234");
    EXPECT_FALSE(bare.text.has_value());
}

TEST(ScoreLabelScript, TheGameOverSceneShowsScoreAndHiScore) {
    headless::Platform platform{gametest::gameConfig()};
    // Both values are stored before the scene loads, because the labels read them when it starts.
    platform.settings().setInt("SCORE", 700);
    platform.settings().setInt("HI_SCORE", 900);
    platform.world().loadScene("Over");
    platform.step();
    // A fatal check, since the next line dereferences the found object.
    ASSERT_NE(platform.world().find("UI_OVER_SCORE"), nullptr);
    EXPECT_EQ(platform.world().find("UI_OVER_SCORE")->text->text, "SCORE\n700");
    EXPECT_EQ(platform.world().find("UI_SHARE_HI_SCORE")->text->text, "HI-SCORE\n900");
}

}  // namespace
