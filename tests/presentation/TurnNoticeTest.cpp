// The first stage whose field runs across the screen says so in its opening
// hint; no other stage says it.

#include <string>

#include <gtest/gtest.h>

#include "campaign/Stages.h"
#include "engine/World.h"
#include "GamePlatform.h"

namespace {

constexpr int kFirstSidewaysStage = 3;

TEST(TurnNotice, OnlyTheFirstSidewaysStageSaysTheFieldTurned) {
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        headless::Platform platform{gametest::gameConfig()};
        platform.world().loadScene(campaign::stageSceneName(stage));
        platform.step();
        const engine::GameObject* hint = platform.world().find("UI_HINT");
        ASSERT_NE(hint, nullptr) << "stage " << stage;
        ASSERT_TRUE(hint->activeInHierarchy() && hint->text) << "stage " << stage;
        EXPECT_EQ(hint->text->text.find("THE FIELD HAS TURNED") != std::string::npos, stage == kFirstSidewaysStage)
            << "stage " << stage << ": \"" << hint->text->text << '"';
    }
}

}  // namespace
