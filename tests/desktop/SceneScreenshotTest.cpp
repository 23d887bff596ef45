// Every shipped scene, drawn offscreen at a fixed seed, must show what it is
// made of: a picture that is not blank, its labels' text in their places, and
// the craft where the world has it.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "campaign/Stages.h"
#include "engine/World.h"
#include "PictureChecks.h"
#include "SdlTestSupport.h"

namespace {

std::vector<std::string> shippedScenes() {
    std::vector<std::string> names;
    const auto dir = sdltest::shippedData() / "scenes";
    if (std::filesystem::is_directory(dir)) {
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == ".json") {
                names.push_back(entry.path().stem().string());
            }
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The custom stage and every numbered one.
std::vector<std::string> playedScenes() {
    std::vector<std::string> names{"Stage"};
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        names.push_back(campaign::stageSceneName(stage));
    }
    return names;
}

bool isStage(const std::string& scene) { return scene.rfind("Stage", 0) == 0; }

engine::GameObject* findCraft(engine::World& world) {
    for (const auto& object : world.objects()) {
        if (object->activeInHierarchy() && object->meshRenderer &&
            (object->getComponent("Player_1_3DScript") != nullptr || object->getComponent("Player_2_3DScript") != nullptr)) {
            return object.get();
        }
    }
    return nullptr;
}

class SceneScreenshot : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        host_ = sdltest::offscreenHost({{}, GetParam()});
        ASSERT_NE(host_, nullptr);
        // Stages are played long enough for the craft to fly in and the
        // first walls to come; menus are only looked at.
        autopilot::AutopilotOptions options;
        options.playMenus = false;
        autopilot::Autopilot autopilot(options);
        picture_ = sdltest::stepAndGrab(*host_, isStage(GetParam()) ? 200 : 40, &autopilot);
        ASSERT_EQ(host_->world().activeSceneName(), GetParam()) << "the scene loaded and stayed";
        sdltest::savePicture(picture_, GetParam());
    }

    std::unique_ptr<desktop::DesktopHost> host_;
    gl::RgbaImage picture_;
};

TEST_P(SceneScreenshot, IsNotBlank) {
    ASSERT_EQ(picture_.width, 540);
    ASSERT_EQ(picture_.height, 960);
    EXPECT_GT(sdltest::distinctColours(picture_), 200) << "a scene shows more than a few flat colours";
    EXPECT_GT(sdltest::shareUnlikeCommonest(picture_), 0.01) << "something stands out of the background";
}

TEST_P(SceneScreenshot, EveryLabelShowsItsTextInItsPlace) {
    int labels = 0;
    for (const auto& object : host_->world().objects()) {
        const auto& text = object->text;
        if (!object->activeInHierarchy() || !object->rect || !text || text->text.empty() || text->color.a < 0.9f ||
            (object->button && !object->button->interactable)) {
            continue;
        }
        ++labels;
        const gl::PixelRect rect = host_->layout().widgetRect(*object->rect);
        EXPECT_GE(sdltest::pixelsOfColour(picture_, rect, text->color, 24), 8)
            << "\"" << text->text << "\" of " << object->name() << " is not drawn in its rect";
    }
    RecordProperty("labels", labels);
}

// The same pictures of the stages, each of which has a craft: the menus have none.
class CraftScreenshot : public SceneScreenshot {};

TEST_P(CraftScreenshot, TheCraftIsDrawnWhereTheWorldHasIt) {
    engine::GameObject* craft = findCraft(host_->world());
    ASSERT_NE(craft, nullptr) << "no craft in " << GetParam();
    // The same frame again without the craft: what changes is the craft.
    craft->meshRenderer->enabled = false;
    host_->draw();
    const gl::RgbaImage without = host_->readFrame();
    craft->meshRenderer->enabled = true;

    const sdltest::Difference craftPixels = sdltest::difference(picture_, without);
    const glm::vec2 expected = host_->project(craft->worldPosition());
    EXPECT_GT(craftPixels.pixels, 200) << "the craft covers a visible patch";
    EXPECT_NEAR(craftPixels.centre.x, expected.x, 24.0f);
    EXPECT_NEAR(craftPixels.centre.y, expected.y, 24.0f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, SceneScreenshot, ::testing::ValuesIn(shippedScenes()),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Stages, CraftScreenshot,
                         ::testing::ValuesIn(playedScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
