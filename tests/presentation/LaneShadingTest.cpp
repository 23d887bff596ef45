// Three lanes seen one behind the other read by colour: the rails of the
// craft's lane light up, and copied walls take their lane's colour.

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "flow/MainGameScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "player/GameFixture.h"
#include "presentation/LaneGuide3DScript.h"
#include "presentation/LaneTint3DScript.h"

namespace gametest {
namespace {

// The two materials share their first three colour values but differ in the rest, so the
// comparison below can tell which one the rail has.
const engine::Material kLit{{1.0f, 0.6f, 0.3f, 1.0f}, glm::vec3(0.8f), false};
const engine::Material kDim{{1.0f, 0.6f, 0.3f, 0.3f}, glm::vec3(0.1f), true};

TEST(LaneShadingTest, ARailIsLitWhileTheCraftIsNearerToItsLaneThanToAnyOther) {
    headless::Platform platform;
    game::MainGameScript& controller = addController(platform, 720, 1280);
    engine::GameObject& rail = platform.world().createObject("Rail");
    rail.meshRenderer = engine::MeshRenderer{"cube", kDim};
    auto& guide = rail.addComponent<game::LaneGuide3DScript>();
    setRef(guide, "SCRIPT_MAIN_GAME", &controller);
    fieldOf<float>(guide, "LANE_Z") = 250.0f;
    fieldOf<engine::Material>(guide, "MATERIAL_LIT") = kLit;
    fieldOf<engine::Material>(guide, "MATERIAL_DIM") = kDim;
    struct Row {
        float craftZ;
        bool lit;
    };
    // The rail's lane is at 250 and the next one at 0. At 125 the craft is equally far from both
    // and the rail stays dim; at 150 it is 100 from this lane and 150 from the other, so it lights
    // up.
    for (const Row row : {Row{0.0f, false}, Row{125.0f, false}, Row{150.0f, true}, Row{250.0f, true}}) {
        SCOPED_TRACE(row.craftZ);
        platform.step();  // the craft reports its depth during the frame; the rail follows in the next
        controller.PLAYER_Z = row.craftZ;
        platform.step();
        EXPECT_EQ(rail.meshRenderer->material, row.lit ? kLit : kDim);
    }
}

TEST(LaneShadingTest, ACopyTakesTheColourOfTheLaneItStartsIn) {
    headless::Platform platform;
    const engine::Material near{{1.0f, 0.5f, 0.2f, 1.0f}, glm::vec3(0.0f), false};
    const engine::Material middle{{0.2f, 0.9f, 0.8f, 1.0f}, glm::vec3(0.0f), false};
    const engine::Material far{{0.5f, 0.4f, 1.0f, 1.0f}, glm::vec3(0.0f), false};
    struct Row {
        float z;
        const engine::Material* tint;
    };
    // The lanes lie 250 to either side of MIDDLE_Z: with 100 in the middle, the near one is at 350
    // and the far one at -150.
    for (const Row row : {Row{350.0f, &near}, Row{100.0f, &middle}, Row{-150.0f, &far}}) {
        SCOPED_TRACE(row.z);
        engine::GameObject& block = platform.world().createObject("Block");
        // Block and trim begin with an empty material, so a match below can only come from the
        // tint.
        block.meshRenderer = engine::MeshRenderer{"wall_block", {}};
        engine::GameObject& trim = platform.world().createObject("Trim");
        trim.meshRenderer = engine::MeshRenderer{"cube", {}};
        // The trim has no tint script of its own; it gets its colour through its parent, so the
        // two must be linked before the step.
        trim.setParent(&block, false);
        block.transform().localPosition = {0.0f, 0.0f, row.z};
        // Depth, middle and materials are all in place before the first step, because the colour
        // is expected after that single frame.
        auto& tint = block.addComponent<game::LaneTint3DScript>();
        fieldOf<float>(tint, "MIDDLE_Z") = 100.0f;
        fieldOf<engine::Material>(tint, "MATERIAL_NEAR") = near;
        fieldOf<engine::Material>(tint, "MATERIAL_MIDDLE") = middle;
        fieldOf<engine::Material>(tint, "MATERIAL_FAR") = far;
        platform.step();
        EXPECT_EQ(block.meshRenderer->material, *row.tint);
        EXPECT_EQ(trim.meshRenderer->material, *row.tint);
    }
}

}  // namespace
}  // namespace gametest
