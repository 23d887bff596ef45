// The first 200 frames of each single-lane stage on a fresh store: the craft
// waits while an obstacle is in the field, flies in at SPEED x INITIAL_SPEED a
// frame and lands exactly on its home point, then rises while a press is held
// and sinks (or drifts, turned a quarter) at one and a half times that speed
// when nothing is held. The first shot leaves in the BULLET_TIME-th play frame.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "player/Bullet3DScript.h"
#include "ScenarioRun.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace {

using scenario::floatField;
using scenario::ScenarioRun;

struct FlyInCase {
    const char* scene;
    int obstacleFrames;  // frames a stray obstacle stays in the field at the start
    int holdFrames;      // frames a press is held from the first play frame on
};

void PrintTo(const FlyInCase& params, std::ostream* out) {
    *out << params.scene << ", stray obstacle " << params.obstacleFrames << " frames, press held "
         << params.holdFrames << " frames";
}

std::string caseName(const testing::TestParamInfo<FlyInCase>& info) {
    return std::string(info.param.scene) + "_wait" + std::to_string(info.param.obstacleFrames) + "_hold" +
           std::to_string(info.param.holdFrames);
}

/// One fly-in step along an axis: towards the target, landing on it rather
/// than passing it.
float approach(float value, float target, float step) {
    if (target > value) {
        value += step;
        return value >= target ? target : value;
    }
    if (target < value) {
        value -= step;
        return value <= target ? target : value;
    }
    return value;
}

/// What the craft's own fields say it will do; read once it has started.
struct CraftRules {
    explicit CraftRules(game::Player_1_3DScript& craft)
        : sideMove(scenario::field<bool>(craft, "SIDE_MOVE")),
          flyInStepX(floatField(craft, "SPEED_X") * floatField(craft, "INITIAL_SPEED")),
          flyInStepY(floatField(craft, "SPEED_Y") * floatField(craft, "INITIAL_SPEED")),
          speedX(floatField(craft, "SPEED_X")),
          speedY(floatField(craft, "SPEED_Y")),
          start{floatField(craft, "START_X"), floatField(craft, "START_Y")},
          target{floatField(craft, "TARGET_X"), floatField(craft, "TARGET_Y")},
          minX(floatField(craft, "floatMinX")),
          maxX(floatField(craft, "floatMaxX")),
          minY(floatField(craft, "floatMinY")),
          maxY(floatField(craft, "floatMaxY")),
          bulletTime(floatField(craft, "BULLET_TIME")) {}

    glm::vec2 flyIn(glm::vec2 at) const {
        return {approach(at.x, target.x, flyInStepX), approach(at.y, target.y, flyInStepY)};
    }
    glm::vec2 play(glm::vec2 at, bool rising) const {
        if (sideMove) {
            at.x = rising ? std::max(at.x - speedX, minX) : std::min(at.x + speedX * 1.5f, maxX);
        } else {
            at.y = rising ? std::min(at.y + speedY, maxY) : std::max(at.y + speedY * -1.5f, minY);
        }
        return at;
    }
    /// Where a shot fired from a craft drawn at `drawn` starts.
    glm::vec2 muzzle(glm::vec2 drawn) const {
        return sideMove ? glm::vec2(drawn.x, drawn.y + 64.0f) : glm::vec2(drawn.x + 64.0f, drawn.y);
    }

    bool sideMove;
    float flyInStepX, flyInStepY, speedX, speedY;
    glm::vec2 start, target;
    float minX, maxX, minY, maxY;
    float bulletTime;
};

class StageOpening : public testing::TestWithParam<FlyInCase> {};

TEST_P(StageOpening, WaitFlyInSinkAndFirstShot) {
    const FlyInCase& params = GetParam();
    constexpr int kFrames = 200;
    ScenarioRun run;
    engine::Ref<engine::GameObject> blocker;
    run.afterLoad = [&](const std::string&) {
        if (params.obstacleFrames > 0) {
            engine::GameObject& stray = run.world().createObject("StrayBlock");
            stray.setTag("Obstacle");
            blocker = &stray;
        }
    };
    run.load(params.scene);
    run.step();
    game::Player_1_3DScript* craft = run.craft();
    ASSERT_NE(craft, nullptr) << params.scene << " has no craft";
    auto* spawner = run.world().findComponent<game::ObstacleLoop_1_3DScript>();
    ASSERT_NE(spawner, nullptr);
    const CraftRules rules(*craft);
    ASSERT_GT(rules.bulletTime, 0.0f);
    auto where = [&] { return glm::vec2(craft->getX(), craft->getY()); };
    auto flying = [&] { return scenario::field<bool>(*craft, "boolIsInitail"); };

    // Waiting: nothing moves, the score line keeps "PLEASE WAIT" and the
    // controller hears nothing of the craft.
    for (int frame = 1; frame <= params.obstacleFrames; ++frame) {
        SCOPED_TRACE("waiting frame " + std::to_string(frame));
        EXPECT_EQ(where(), rules.start);
        EXPECT_EQ(run.text("UI_SCORE"), "PLEASE WAIT");
        EXPECT_EQ(run.controller()->PLAYER_X, 0.0f);
        EXPECT_EQ(run.controller()->PLAYER_Y, 0.0f);
        EXPECT_FALSE(scenario::field<bool>(*spawner, "boolIsActive"));
        if (frame == params.obstacleFrames) {
            blocker->setActive(false);
        }
        run.step();
    }

    // Fly-in: one step a frame, each axis landing on its target; the frame
    // of arrival ends the fly-in and switches the spawner on.
    glm::vec2 expected = rules.flyIn(rules.start);
    int arrival = 0;
    for (int frame = params.obstacleFrames + 1; frame <= kFrames && arrival == 0; ++frame) {
        SCOPED_TRACE("fly-in frame " + std::to_string(frame));
        ASSERT_EQ(where(), expected);
        if (expected == rules.target) {
            arrival = frame;
            EXPECT_FALSE(flying());
            EXPECT_TRUE(scenario::field<bool>(*spawner, "boolIsActive"));
            EXPECT_EQ(run.text("UI_SCORE"), scenario::field<std::string>(*craft, "CURRENT_SCENE") +
                                                "\n SCORE : 0 - HI : 0");
            break;
        }
        EXPECT_TRUE(flying());
        EXPECT_FALSE(scenario::field<bool>(*spawner, "boolIsActive"));
        EXPECT_EQ(run.controller()->PLAYER_Y, expected.y);
        expected = rules.flyIn(expected);
        run.step();
    }
    ASSERT_GT(arrival, 0) << "the craft never reached its home point";
    const float distance = std::max(std::abs(rules.target.x - rules.start.x) / rules.flyInStepX,
                                    std::abs(rules.target.y - rules.start.y) / rules.flyInStepY);
    EXPECT_EQ(arrival, params.obstacleFrames + std::max(1, static_cast<int>(std::ceil(distance))));

    // Play: a held press rises at SPEED, nothing held sinks at 1.5 x SPEED;
    // the shot counter runs from the first play frame.
    expected = rules.target;
    glm::vec2 drawnBefore = expected;
    const int shotEvery = static_cast<int>(rules.bulletTime);
    ASSERT_EQ(static_cast<float>(shotEvery), rules.bulletTime) << "the rhythm below counts whole frames";
    const int firstShot = arrival + shotEvery;
    int lastPlayFrame = arrival;
    for (int frame = arrival + 1; frame <= kFrames; ++frame) {
        const bool rising = frame - arrival <= params.holdFrames;
        run.hold(rising);
        run.step();
        if (run.controller()->STOP) {
            break;  // a wall arrived: the rest belongs to other tests
        }
        lastPlayFrame = frame;
        SCOPED_TRACE("play frame " + std::to_string(frame - arrival));
        drawnBefore = expected;
        expected = rules.play(expected, rising);
        ASSERT_EQ(where(), expected);
        // The counter runs from the first play frame and a shot resets it:
        // a shot in the BULLET_TIME-th play frame and every BULLET_TIME-th after.
        EXPECT_EQ(floatField(*craft, "floatTimeOfBullet"), static_cast<float>((frame - arrival) % shotEvery));
        if (frame < firstShot) {
            EXPECT_EQ(run.countTagged("Bullet_Player"), 0);
        } else if (frame == firstShot) {
            ASSERT_EQ(run.countTagged("Bullet_Player"), 1);
            auto* bullet = scenario::live<game::Bullet3DScript>(run.world()).front();
            // Fired from where the craft was drawn at the end of the frame before.
            EXPECT_EQ(glm::vec2(floatField(*bullet, "floatX"), floatField(*bullet, "floatY")),
                      rules.muzzle(drawnBefore));
        }
    }
    EXPECT_GE(lastPlayFrame, firstShot) << "the run ended before the first shot";
}

INSTANTIATE_TEST_SUITE_P(SingleLaneStages, StageOpening,
                         testing::Values(FlyInCase{"Stage1", 0, 0}, FlyInCase{"Stage1", 30, 0},
                                         FlyInCase{"Stage1", 0, 20}, FlyInCase{"Stage", 0, 0},
                                         FlyInCase{"Stage2", 0, 0}, FlyInCase{"Stage3", 0, 0},
                                         FlyInCase{"Stage3", 12, 25}, FlyInCase{"Stage4", 0, 0}),
                         caseName);

}  // namespace
