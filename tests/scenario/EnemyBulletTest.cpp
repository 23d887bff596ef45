// Enemy bullets aimed at a craft resting at its bound hit it: each hit costs
// one hit point and plays the hit sound (with "SOUND" on), and the hit that
// takes the last one shows "OH! NO", plays the loss sound and leads to
// "Over" 50 frames later. First with bullets the test fires the way an enemy
// aims them, on an empty field, then with the aimed shots of an enemy phase.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/StoredKeys.h"
#include "player/Bullet3DScript.h"
#include "ScenarioRun.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace {

using scenario::floatField;
using scenario::ScenarioRun;

constexpr const char* kBulletHitLine = "Player_1_3DScript.OnCollisionEnter Bullet_Enemy";

int countOf(const std::vector<std::string>& list, std::size_t from, const std::string& item) {
    return static_cast<int>(std::count(list.begin() + static_cast<long>(from), list.end(), item));
}

/// Steps with nothing held until the craft has flown in and come to rest
/// against the bound it sinks (or drifts) to.
void flyInAndRest(ScenarioRun& run, game::Player_1_3DScript& craft) {
    ASSERT_TRUE(run.stepUntil([&] { return !scenario::field<bool>(craft, "boolIsInitail"); }, 400));
    const bool sideMove = scenario::field<bool>(craft, "SIDE_MOVE");
    ASSERT_TRUE(run.stepUntil(
        [&] {
            return sideMove ? craft.getX() == floatField(craft, "floatMaxX")
                            : craft.getY() == floatField(craft, "floatMinY");
        },
        400));
    ASSERT_FALSE(run.controller()->STOP) << "the craft must rest above its bottom line";
}

/// Fires an enemy bullet from `distance` units away at `degrees` off the
/// craft's firing direction, aimed at the craft as an enemy aims: the bullet
/// subtracts its speed, so the speed points from the craft to the muzzle.
void fireAt(ScenarioRun& run, game::Player_1_3DScript& craft, float distance, float degrees) {
    const bool sideMove = scenario::field<bool>(craft, "SIDE_MOVE");
    const float ahead = (sideMove ? 90.0f : 0.0f) + degrees;
    const float radians = ahead * 3.14159265f / 180.0f;
    const glm::vec2 muzzle(craft.getX() + distance * std::cos(radians), craft.getY() + distance * std::sin(radians));
    const float theta = std::atan2(muzzle.y - craft.getY(), muzzle.x - craft.getX());
    constexpr float kSpeed = 6.25f;  // 1.25 x a base speed of 5

    engine::World& world = run.world();
    engine::GameObject& copy = world.instantiate(run.platform().scenes().objectTemplate("BulletEnemy"));
    auto* bullet = copy.getComponent<game::Bullet3DScript>();
    ASSERT_NE(bullet, nullptr);
    game::MainGameScript& controller = *run.controller();
    bullet->spawnBullet(muzzle.x, muzzle.y, craft.getZ(), 32.0f, 32.0f, kSpeed * std::cos(theta),
                        kSpeed * std::sin(theta), controller.SCREEN_W, controller.SCREEN_H, &controller);
    auto* spawner = world.findComponent<game::ObstacleLoop_1_3DScript>();
    copy.setParent(&spawner->gameObject(), true);
    copy.transform().localScale = glm::vec3(1.0f);
}

struct FiredCase {
    const char* scene;
    bool sound;
    float degrees;  // off the craft's firing direction
};

void PrintTo(const FiredCase& params, std::ostream* out) {
    *out << params.scene << (params.sound ? ", sound on, " : ", sound off, ") << params.degrees << " degrees";
}

class AimedBulletAtRest : public testing::TestWithParam<FiredCase> {};

TEST_P(AimedBulletAtRest, EachHitCostsAPointAndTheLastEndsTheRun) {
    const FiredCase& params = GetParam();
    ScenarioRun run;
    run.store(game::keys::kSound, params.sound ? 1 : 0);
    run.store(game::keys::kCustomSpawnObstacle, 0);  // an empty field: no walls,
    run.store(game::keys::kCustomSpawnEnemy, 0);     // no enemies
    run.load(params.scene);
    run.step();
    game::Player_1_3DScript* craft = run.craft();
    ASSERT_NE(craft, nullptr);
    flyInAndRest(run, *craft);

    const auto& sounds = run.platform().audio().started();
    for (float hitPoints = 3.0f; hitPoints >= 1.0f; hitPoints -= 1.0f) {
        SCOPED_TRACE("bullet at " + std::to_string(static_cast<int>(hitPoints)) + " hit points");
        fireAt(run, *craft, 300.0f, params.degrees);
        const std::size_t soundsBefore = sounds.size();
        const std::size_t logBefore = run.logLines().size();
        ASSERT_TRUE(run.stepUntil([&] { return run.logLines().size() > logBefore; }, 200)) << "the bullet missed";
        EXPECT_EQ(run.logLines().back(), kBulletHitLine);
        EXPECT_EQ(floatField(*craft, "floatHP"), hitPoints - 1.0f);
        EXPECT_EQ(run.countTagged("Bullet_Enemy"), 0) << "the bullet is used up";
        const bool last = hitPoints == 1.0f;
        EXPECT_EQ(countOf(sounds, soundsBefore, "sfx_hit"), params.sound && !last ? 1 : 0);
        EXPECT_EQ(countOf(sounds, soundsBefore, "sfx_dead"), params.sound && last ? 1 : 0);
        EXPECT_EQ(run.controller()->STOP, last);
        const std::string status = "HP " + std::to_string(static_cast<int>(hitPoints) - 1) + "/3";
        EXPECT_EQ(run.text("UI_STATUS"), last ? "OH! NO" : status);
    }
    const std::uint64_t lossFrame = run.frame();
    ASSERT_TRUE(run.stepUntil([&] { return run.world().activeSceneName() == "Over"; }, 100));
    EXPECT_EQ(run.loadFrame("Over"), lossFrame + 50);
}

INSTANTIATE_TEST_SUITE_P(SingleLaneStages, AimedBulletAtRest,
                         testing::Values(FiredCase{"Stage1", true, 0.0f}, FiredCase{"Stage1", false, 0.0f},
                                         FiredCase{"Stage1", true, 35.0f}, FiredCase{"Stage3", true, -40.0f},
                                         FiredCase{"Stage4", true, 20.0f}),
                         [](const testing::TestParamInfo<FiredCase>& info) {
                             return std::string(info.param.scene) + (info.param.sound ? "_SoundOn_" : "_SoundOff_") +
                                    std::to_string(static_cast<int>(std::abs(info.param.degrees))) +
                                    (info.param.degrees < 0 ? "DegreesBelow" : "Degrees");
                         });

// The same through the game's own enemies: kind-2 enemies aim at the resting
// craft until its hit points run out. Every hit they score is a bullet, and
// every hit costs exactly one point.
TEST(EnemyPhaseAtRest, AimedShotsWearTheCraftDownToOver) {
    ScenarioRun run(5);
    run.store(game::keys::kSound, 1);
    run.store(game::keys::kCustomSpawnObstacle, 0);
    run.store(game::keys::kCustomEnemyPattern, 2);
    run.store(game::keys::kCustomSpawnEnemy, 50);
    run.load("Stage1");
    run.step();
    game::Player_1_3DScript* craft = run.craft();
    ASSERT_NE(craft, nullptr);
    flyInAndRest(run, *craft);

    std::vector<float> hitPointsAfterHits;
    const auto& sounds = run.platform().audio().started();
    for (int frame = 0; frame < 4000 && !run.controller()->STOP; ++frame) {
        const float before = floatField(*craft, "floatHP");
        const std::size_t logBefore = run.logLines().size();
        const std::size_t soundsBefore = sounds.size();
        run.step();
        const int bulletHits = countOf(run.logLines(), logBefore, kBulletHitLine);
        const float after = floatField(*craft, "floatHP");
        if (after != before) {
            hitPointsAfterHits.push_back(after);
            EXPECT_EQ(bulletHits, 1) << "frame " << run.frame() << ": " << run.logLines().back();
            EXPECT_EQ(after, before - 1.0f);
            if (after > 0.0f) {
                EXPECT_GE(countOf(sounds, soundsBefore, "sfx_hit"), 1) << "frame " << run.frame();
            }
        }
    }
    ASSERT_TRUE(run.controller()->STOP) << "the enemies never wore the craft down";
    EXPECT_EQ(hitPointsAfterHits, (std::vector<float>{2.0f, 1.0f, 0.0f}));
    EXPECT_EQ(run.text("UI_STATUS"), "OH! NO");
    const std::uint64_t lossFrame = run.frame();
    ASSERT_TRUE(run.stepUntil([&] { return run.world().activeSceneName() == "Over"; }, 100));
    EXPECT_EQ(run.loadFrame("Over"), lossFrame + 50);
}

}  // namespace
