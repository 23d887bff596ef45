// The scrolling scenery: two tiles, an offset that jumps back to 0 at one
// tile length, frozen while play is stopped or paused.

#include <vector>

#include <gtest/gtest.h>

#include "flow/FlowScene.h"
#include "presentation/SceneLoop3DScript.h"

namespace presentationtest {
namespace {

using flowtest::fieldOf;
using flowtest::setComponentRef;
using flowtest::FlowScene;

// GoogleTest builds a new fixture for each test, so tile positions, offsets and settings never
// carry over. The references stay valid for a test because the scene is declared first and so
// destroyed last.
struct Scenery : ::testing::Test {
    FlowScene scene{"Stage"};
    game::MainGameScript& controller = scene.addController();
    engine::GameObject& first = scene.world().createObject("Tile1");
    engine::GameObject& second = scene.world().createObject("Tile2");
    game::SceneLoop3DScript& loop = scene.world().createObject("Scenery").addComponent<game::SceneLoop3DScript>();

    // The tiles start at unrelated positions on purpose: a second tile that lines up with the
    // first can only have been placed by the script. The references are written before any step,
    // so the script has them in its first frame.
    Scenery() {
        first.transform().localPosition = {100.0f, 50.0f, -300.0f};
        second.transform().localPosition = {7.0f, 7.0f, 7.0f};
        fieldOf<engine::Ref<engine::GameObject>>(loop, "SCENE_LOOP_3D_1") = &first;
        fieldOf<engine::Ref<engine::GameObject>>(loop, "SCENE_LOOP_3D_2") = &second;
        setComponentRef(loop, "SCRIPT_MAIN_GAME", &controller);
    }
    void speeds(float x, float y) {
        fieldOf<float>(loop, "SPEED_X") = x;
        fieldOf<float>(loop, "SPEED_Y") = y;
    }
    float moveX() { return fieldOf<float>(loop, "floatMoveX"); }
    float moveY() { return fieldOf<float>(loop, "floatMoveY"); }
};

TEST_F(Scenery, AtSpeedThirtyTheOffsetRunsToFiveTenThenJumpsBackToZero) {
    scene.settings().setInt("CUSTOM_SPEED", 30);
    speeds(1.0f, 0.0f);
    std::vector<float> offsets;
    // Nineteen frames cover one full cycle and its restart: 17 rising offsets, the jump to 0 in
    // frame 18 and 30 again in frame 19.
    for (int frame = 0; frame < 19; ++frame) {
        scene.step();
        offsets.push_back(moveX());
        // The offset is subtracted from the first tile's starting x, and the second tile follows
        // one length of 512 behind. In frame 1 the offset is 30, so the tiles stand at 70 and 582;
        // in frame 18 they are back at 100 and 612.
        EXPECT_FLOAT_EQ(first.transform().localPosition.x, 100.0f - moveX());
        EXPECT_FLOAT_EQ(second.transform().localPosition.x, 100.0f - moveX() + 512.0f);
        EXPECT_FLOAT_EQ(second.transform().localPosition.y, 50.0f);
        EXPECT_FLOAT_EQ(second.transform().localPosition.z, -300.0f);
    }
    std::vector<float> expected;
    for (int step = 1; step <= 17; ++step) {
        expected.push_back(30.0f * step);  // 30 ... 510
    }
    expected.push_back(0.0f);   // 540 >= 512
    expected.push_back(30.0f);
    // Comparing floats exactly is fine here, since small multiples of 30 have no rounding error.
    EXPECT_EQ(offsets, expected);
}

TEST_F(Scenery, TheSpeedIsTheStoredSpeedOrFive) {
    // Nothing is stored under CUSTOM_SPEED in this test, so both axes must fall back to 5.
    speeds(1.0f, 1.0f);
    scene.step();
    EXPECT_FLOAT_EQ(fieldOf<float>(loop, "floatSpeedX"), 5.0f);
    EXPECT_FLOAT_EQ(fieldOf<float>(loop, "floatSpeedY"), 5.0f);
}

TEST_F(Scenery, WithBothSpeedsOffTheTilesNeverMove) {
    // A negative speed counts as off just like 0; it does not scroll the other way. The second
    // tile even keeps its unaligned start of 7, 7, 7, so nothing is placed at all.
    speeds(0.0f, -1.0f);
    scene.step(30);
    EXPECT_EQ(first.transform().localPosition, glm::vec3(100.0f, 50.0f, -300.0f));
    EXPECT_EQ(second.transform().localPosition, glm::vec3(7.0f));
}

TEST_F(Scenery, WithBothScrollsTheSecondTileEndsUpAboveTheFirst) {
    scene.step(3);  // defaults: both scroll at 5
    // Three frames at 5 give an offset of 15 on both axes: 100 - 15 = 85 and 50 - 15 = 35. The
    // second tile gets its 512 on y only and shares the first tile's x.
    EXPECT_EQ(first.transform().localPosition, glm::vec3(85.0f, 35.0f, -300.0f));
    EXPECT_EQ(second.transform().localPosition, glm::vec3(85.0f, 35.0f + 512.0f, -300.0f));
}

TEST_F(Scenery, PauseAndStopFreezeItWhereItIs) {
    scene.addImageButton("BUTTON_PAUSE");
    speeds(0.0f, 1.0f);
    // Four frames at the fallback speed of 5 bring the offset to 20, and the ten paused frames
    // must add nothing.
    scene.step(4);
    controller.OnButtonPausePressed();
    scene.step(10);
    EXPECT_FLOAT_EQ(moveY(), 20.0f);
    // The same handler ends the pause, and scrolling resumes from the kept 20 rather than from 0.
    controller.OnButtonPausePressed();
    scene.step();
    EXPECT_FLOAT_EQ(moveY(), 25.0f);
    controller.GameOver();
    scene.step(10);
    EXPECT_FLOAT_EQ(moveY(), 25.0f);
}

TEST_F(Scenery, WithoutAControllerItNeverMoves) {
    // This undoes the reference set by the fixture. The speeds keep their defaults, which do
    // scroll, so only the absent controller can be holding the tiles.
    setComponentRef(loop, "SCRIPT_MAIN_GAME", nullptr);
    scene.step(10);
    EXPECT_FLOAT_EQ(moveX(), 0.0f);
    EXPECT_EQ(first.transform().localPosition, glm::vec3(100.0f, 50.0f, -300.0f));
}

}  // namespace
}  // namespace presentationtest
