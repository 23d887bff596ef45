/*
 * Feeds touches and mouse clicks to a swipe detector and checks which lane codes reach the craft.
 * SwipeScene holds the platform, controller, craft and detector; its step runs one frame, notes
 * the code left on the craft with the frame number, then wipes it. Input has to be given before
 * the step that should see it. The wiping is needed because a craft that is already changing lane
 * drops further commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "GamePlatform.h"
#include "PlayerScene.h"
#include "player/SwipeGestureScript.h"

namespace gametest {
namespace {

using game::SwipeGestureScript;

/// A swipe detector wired to a craft that is never stepped (it has no
/// controller), so every command it receives can be read off and cleared.
// Set field by field: GCC 12 warns about the fields a designated
// initializer leaves out, and CI builds with warnings as errors.
headless::PlatformConfig configWithWidth(int screenWidth) {
    headless::PlatformConfig config;
    config.screenWidth = screenWidth;
    config.screenHeight = 1280;
    return config;
}

// Reads the craft once at the end of a frame, so it notes at most one command per frame. The
// constructor's own step is not counted, which makes the first call of step frame 1.
class SwipeScene {
public:
    explicit SwipeScene(int screenWidth, bool releaseOnly = false)
        : platform(configWithWidth(screenWidth)) {
        craft = &platform.world().createObject("Player").addComponent<game::Player_2_3DScript>();
        swipe = &platform.world().createObject("Swipe").addComponent<SwipeGestureScript>();
        setRef(*swipe, "SCRIPT_MAIN_GAME", &controller);
        setRef(*swipe, "SCRIPT_PLAYER_2_3D", craft);
        swipe->boolDetectSwipeOnlyAfterRelease = releaseOnly;
        platform.step();  // the craft's start sets its last code to 0
        // That 0 is also the code for left, so it would be noted as a command in the first frame
        // if it stayed.
        clearCommand();
    }

    /// Steps one frame and notes the command the craft received in it, if any.
    void step() {
        platform.step();
        ++frame;
        const int code = intField(*craft, "intChangeLane");
        if (code != kNone) {
            commands.emplace_back(frame, code);
        }
        clearCommand();
    }
    // Press and release go into separate frames, so the detector has stored the start before the
    // release arrives. No move is sent between them, which leaves the whole distance to be judged
    // at the release.
    void touch(glm::vec2 from, glm::vec2 to) {
        platform.input().touchBegin(1, from);
        step();
        platform.input().touchEnd(1, to);
        step();
    }
    void click(glm::vec2 from, glm::vec2 to) {
        platform.input().mouseDown(0, from);
        step();
        platform.input().mouseUp(0, to);
        step();
    }
    // Drops the frame numbers for tests in which only the codes and their order matter.
    std::vector<int> codes() const {
        std::vector<int> sent;
        for (const auto& [when, code] : commands) {
            sent.push_back(code);
        }
        return sent;
    }

    // Lies outside the lane codes 0 to 3, so it cannot be mistaken for a command.
    static constexpr int kNone = -1;
    headless::Platform platform{gametest::gameConfig()};
    // Has to stay below platform: members are initialised in the order of declaration, and this
    // one is made from it.
    game::MainGameScript& controller = addController(platform, 720, 1280);
    game::Player_2_3DScript* craft = nullptr;
    SwipeGestureScript* swipe = nullptr;
    int frame = 0;
    std::vector<std::pair<int, int>> commands;  // (frame, lane code)

private:
    // Both fields must be reset. With the flag left set, the craft would refuse the next command
    // and a long drag would show only its first.
    void clearCommand() {
        fieldOf<int>(*craft, "intChangeLane") = kNone;
        fieldOf<bool>(*craft, "boolIsChangeLane") = false;
    }
};

TEST(SwipeGestureScriptTest, TheThresholdIsScaledToAScreen640UnitsWideAndStrict) {
    struct Row {
        int screenWidth;
        float pixels;
        bool sends;
    };
    // The limit is 100 units on a screen 640 wide, so in pixels it is 100 times the width divided
    // by 640: 168.75 at 1080 and 112.5 at 720. A move of exactly that length sends nothing.
    const Row rows[] = {
        {1080, 168.0f, false}, {1080, 168.75f, false}, {1080, 169.0f, true},
        {640, 100.0f, false},  {640, 101.0f, true},    {720, 112.5f, false}, {720, 113.0f, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.screenWidth) + " wide, " + std::to_string(row.pixels) + " px");
        // A new scene for each kind of input keeps one run's start point and commands out of the
        // other.
        for (const bool mouse : {false, true}) {
            SwipeScene scene(row.screenWidth);
            const glm::vec2 from{300.0f, 300.0f};
            const glm::vec2 to = from + glm::vec2{row.pixels, 0.0f};
            mouse ? scene.click(from, to) : scene.touch(from, to);
            EXPECT_EQ(scene.codes(), row.sends ? std::vector<int>{1} : std::vector<int>{}) << (mouse ? "mouse" : "touch");
        }
    }
}

TEST(SwipeGestureScriptTest, TheLongerSideDecidesAndEqualSidesSendNothing) {
    struct Row {
        glm::vec2 move;
        std::vector<int> codes;
    };
    // The sign of the longer side picks the code: right 1, left 0, up 2, down 3. In the last row
    // the short side is below the threshold, which does not hold back the long one.
    const Row rows[] = {
        {{150.0f, 150.0f}, {}},   {{151.0f, 150.0f}, {1}},  {{-151.0f, 150.0f}, {0}},
        {{150.0f, 151.0f}, {2}},  {{150.0f, -151.0f}, {3}}, {{-20.0f, -300.0f}, {3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.move.x) + ", " + std::to_string(row.move.y));
        SwipeScene scene(640);
        scene.touch({320.0f, 640.0f}, glm::vec2{320.0f, 640.0f} + row.move);
        EXPECT_EQ(scene.codes(), row.codes);
    }
}

TEST(SwipeGestureScriptTest, ALongDragSendsOneCommandPerThresholdOrOneAtTheReleaseWhenAskedTo) {
    for (const bool releaseOnly : {false, true}) {
        SCOPED_TRACE(releaseOnly ? "release only" : "while moving");
        SwipeScene scene(640, releaseOnly);
        const glm::vec2 start{500.0f, 640.0f};
        scene.platform.input().touchBegin(1, start);
        scene.step();
        const int firstMoveFrame = scene.frame + 1;
        // One unit per frame ties distance to time: the finger is n units from its start in frame
        // firstMoveFrame + n - 1.
        for (int units = 1; units <= 350; ++units) {
            scene.platform.input().touchMove(1, start - glm::vec2{static_cast<float>(units), 0.0f});
            scene.step();
        }
        scene.platform.input().touchEnd(1, start - glm::vec2{350.0f, 0.0f});
        scene.step();
        const int releaseFrame = scene.frame;
        using Sent = std::vector<std::pair<int, int>>;
        // A command needs more than 100 units, so it comes at 101, and the next distance is
        // counted from there. After the third at 303 only 47 units remain, so the release adds
        // nothing. With release only, the full 350 units are judged once.
        const Sent expected = releaseOnly ? Sent{{releaseFrame, 0}}
                                          : Sent{{firstMoveFrame + 100, 0}, {firstMoveFrame + 201, 0},
                                                 {firstMoveFrame + 302, 0}};  // at 101, 202 and 303 units
        EXPECT_EQ(scene.commands, expected);
    }
}

TEST(SwipeGestureScriptTest, ASecondFingerRestartsTheSwipeFromWhereItTouched) {
    SwipeScene scene(640);
    scene.platform.input().touchBegin(1, {100.0f, 100.0f});
    scene.step();
    scene.platform.input().touchBegin(2, {400.0f, 100.0f});
    scene.step();
    // From the second finger's start the move is exactly 100, which the strict threshold refuses;
    // from the first finger's start it would have sent a 1.
    scene.platform.input().touchEnd(1, {300.0f, 100.0f});  // 200 right of the first finger, 100 left of the second
    scene.step();
    EXPECT_TRUE(scene.codes().empty());
}

TEST(SwipeGestureScriptTest, WhilePausedTouchesAreIgnoredAndASwipeEndsFromItsOldStart) {
    SwipeScene scene(640);
    scene.platform.input().touchBegin(1, {100.0f, 100.0f});
    scene.step();
    scene.controller.PAUSE = true;
    scene.platform.input().touchMove(1, {400.0f, 100.0f});
    scene.step();
    scene.platform.input().touchEnd(1, {400.0f, 100.0f});
    scene.step();
    EXPECT_TRUE(scene.codes().empty()) << "nothing while paused";
    scene.controller.PAUSE = false;
    // The press sets a new start at 300. Measured from the old one at 100, this release would be
    // 200 to the right and send a 1.
    scene.click({300.0f, 100.0f}, {300.0f, 100.0f});  // a click in place: no swipe
    EXPECT_TRUE(scene.codes().empty());

    SwipeScene resumed(640);
    resumed.platform.input().touchBegin(1, {100.0f, 100.0f});
    resumed.step();
    resumed.controller.PAUSE = true;
    resumed.platform.input().touchBegin(2, {500.0f, 100.0f});  // unseen: the start stays at 100
    resumed.step();
    resumed.controller.PAUSE = false;
    // From 100 this is 150 to the right, code 1. Had the paused touch at 500 been taken as the
    // start, it would be 250 to the left, code 0.
    resumed.platform.input().touchEnd(1, {250.0f, 100.0f});
    resumed.step();
    EXPECT_EQ(resumed.codes(), std::vector<int>{1});
}

TEST(SwipeGestureScriptTest, AReleaseSeenAsTouchAndMouseActsOnce) {
    SwipeScene scene(640);
    scene.platform.input().touchBegin(1, {100.0f, 100.0f});
    scene.platform.input().mouseDown(0, {100.0f, 100.0f});
    scene.step();
    // Both releases name the same point in the same frame, 200 right of the shared start.
    scene.platform.input().touchEnd(1, {300.0f, 100.0f});
    scene.platform.input().mouseUp(0, {300.0f, 100.0f});
    scene.step();
    EXPECT_EQ(scene.codes(), std::vector<int>{1});
    EXPECT_EQ(fieldOf<glm::vec2>(*scene.swipe, "vec2FingerUp"), glm::vec2(300.0f, 100.0f));
}

TEST(SwipeGestureScriptTest, WithoutAControllerNothingIsRecognised) {
    SwipeScene scene(640);
    // Removed only after the constructor has stepped once, so the detector has started normally
    // and the missing reference is met in later frames.
    setRef(*scene.swipe, "SCRIPT_MAIN_GAME", nullptr);
    scene.touch({100.0f, 100.0f}, {400.0f, 100.0f});
    EXPECT_TRUE(scene.codes().empty());
}

}  // namespace
}  // namespace gametest
