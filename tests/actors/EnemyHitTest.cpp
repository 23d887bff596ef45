#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "EnemyScene.h"
#include "engine/Transform.h"

namespace {

using enemytest::EnemyScene;
using enemytest::fieldOf;
using enemytest::floatField;
using enemytest::kScores;
using enemytest::SpawnSpec;
using enemytest::standingAt;

std::string kindName(const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); }

// Hit points against real contacts: a player bullet box laid over a standing
// enemy. Every counted hit spends the bullet and plays the hit sound; the
// killing one also scores the kind's value and switches the enemy off.
struct HitCase {
    const char* name;
    int kind;
    float hp;
    int hitsToKill;
};

void PrintTo(const HitCase& c, std::ostream* out) { *out << c.name; }

class EnemyHits : public testing::TestWithParam<HitCase> {};

TEST_P(EnemyHits, EachPlayerBulletCostsOneHitPointAndTheKillScores) {
    const HitCase& c = GetParam();
    EnemyScene scene;
    const glm::vec3 place(40.0f, 200.0f, 0.0f);
    engine::Component& enemy = scene.spawn(c.kind, standingAt(place, true, c.hp));
    for (int hit = 1; hit <= c.hitsToKill; ++hit) {
        const engine::Ref<engine::GameObject> bullet = &scene.playerBulletAt(place);
        scene.step();
        EXPECT_FALSE(bullet) << "hit " << hit;
        EXPECT_EQ(scene.soundsStarted("sfx_hit"), hit);
        const bool killed = hit == c.hitsToKill;
        EXPECT_FLOAT_EQ(floatField(enemy, "floatHP"), killed ? 0.0f : c.hp - static_cast<float>(hit));
        EXPECT_EQ(fieldOf<bool>(enemy, "boolIsDead"), killed) << "hit " << hit;
        EXPECT_EQ(enemy.gameObject().collider->enabled, !killed) << "hit " << hit;
        EXPECT_EQ(scene.mainGame.getScore(), killed ? kScores[c.kind] : 0) << "hit " << hit;
    }
    EXPECT_EQ(scene.anySoundsStarted(), static_cast<std::size_t>(c.hitsToKill));
}

INSTANTIATE_TEST_SUITE_P(HitPoints, EnemyHits,
                         testing::Values(HitCase{"Kind1OneAndAHalf", 1, 1.5f, 2},
                                         HitCase{"Kind2OneAndAHalf", 2, 1.5f, 2},
                                         HitCase{"Kind3OneAndAHalf", 3, 1.5f, 2},
                                         HitCase{"Kind4OneAndAHalf", 4, 1.5f, 2}, HitCase{"Kind1One", 1, 1.0f, 1},
                                         HitCase{"Kind2Three", 2, 3.0f, 3}, HitCase{"Kind3Zero", 3, 0.0f, 1},
                                         HitCase{"Kind4Negative", 4, -2.0f, 1}),
                         [](const testing::TestParamInfo<HitCase>& info) { return info.param.name; });

class EnemyLife : public testing::TestWithParam<int> {};

// The bullet's collider goes off with the hit, so one bullet over two enemies
// hits only one of them.
TEST_P(EnemyLife, OneBulletHitsOnlyOneOfTwoOverlappingEnemies) {
    EnemyScene scene;
    const glm::vec3 place(0.0f, 100.0f, 0.0f);
    engine::Component& first = scene.spawn(GetParam(), standingAt(place, true, 3.0f));
    engine::Component& second = scene.spawn(GetParam(), standingAt(place, true, 3.0f));
    scene.playerBulletAt(place);
    scene.step();
    EXPECT_FLOAT_EQ(floatField(first, "floatHP") + floatField(second, "floatHP"), 5.0f);
    EXPECT_EQ(scene.soundsStarted("sfx_hit"), 1);
}

// Only "Bullet_Player" counts; the craft, walls, points, enemy bullets and
// other enemies are left alone.
TEST_P(EnemyLife, IgnoresContactsWithAnythingButAPlayerBullet) {
    EnemyScene scene;
    engine::Component& enemy = scene.spawn(GetParam(), standingAt({0.0f, 100.0f}, true, 2.0f));
    scene.step();
    for (const char* tag : {"Bullet_Enemy", "Obstacle", "Point", "Enemy", "Untagged"}) {
        engine::GameObject& other = scene.world().createObject(tag);
        other.setTag(tag);
        other.collider = engine::BoxCollider{};
        enemy.OnCollisionEnter(other);
        EXPECT_TRUE(other.collider->enabled) << tag;
        EXPECT_FALSE(other.isDestroyPending()) << tag;
    }
    EXPECT_FLOAT_EQ(floatField(enemy, "floatHP"), 2.0f);
    EXPECT_EQ(scene.anySoundsStarted(), 0u);
}

// Dying: 20 frames of standing still (weave offset kept), shrinking from the
// scale at death by 0.05 a frame and turning 30 degrees on each axis a frame;
// gone after the 20th. Bullets pass through, and the shot counter holds.
TEST_P(EnemyLife, DiesOver20FramesInPlaceAndLetsBulletsThrough) {
    const int kind = GetParam();
    EnemyScene scene;
    scene.mainGame.PLAYER_Y = -600.0f;  // shooters are inside their window
    const glm::vec3 place(40.0f, 200.0f, 0.0f);
    engine::Component& enemy = scene.spawn(kind, standingAt(place));
    engine::GameObject& object = enemy.gameObject();
    const engine::Ref<engine::GameObject> alive = &object;
    scene.step(7);  // kinds 3 and 4 have woven out a little
    object.transform().localScale = glm::vec3(2.0f);
    const glm::quat turnedBefore = object.transform().localRotation;

    scene.playerBulletAt(place);
    std::vector<glm::vec3> placements;
    std::vector<float> scales;
    std::vector<glm::quat> turns;
    std::vector<bool> pending;
    std::vector<float> shotCounters;
    scene.watch([&] {
        placements.push_back(object.transform().localPosition);
        scales.push_back(object.transform().localScale.x);
        turns.push_back(object.transform().localRotation);
        pending.push_back(object.isDestroyPending());
        shotCounters.push_back(kind == 1 ? 0.0f : floatField(enemy, "floatTimeOfBullet"));
    });
    scene.step();  // the killing hit, then the first death step
    ASSERT_TRUE(fieldOf<bool>(enemy, "boolIsDead"));
    EXPECT_EQ(floatField(enemy, "floatScale"), 2.0f);
    const float weaveAtDeath = kind >= 3 ? floatField(enemy, "floatRepeat") : 0.0f;
    if (kind >= 3) {
        EXPECT_GT(weaveAtDeath, 0.0f);
    }

    const engine::Ref<engine::GameObject> lateBullet = &scene.playerBulletAt(place);
    scene.step(18);
    enemy.OnCollisionEnter(*lateBullet);  // a dead enemy ignores contacts even when told directly
    scene.step();
    ASSERT_EQ(placements.size(), 20u);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(lateBullet);
    EXPECT_EQ(scene.mainGame.getScore(), kScores[kind]);
    EXPECT_EQ(scene.soundsStarted("sfx_hit"), 1);

    const glm::vec3 deathPlace = place + glm::vec3(weaveAtDeath, 0.0f, 0.0f);
    const glm::quat spin = engine::eulerToQuat(glm::vec3(30.0f));
    glm::quat expectedTurn = turnedBefore;
    for (std::size_t frame = 0; frame < 20; ++frame) {
        const float deathFrame = static_cast<float>(frame + 1);
        expectedTurn = expectedTurn * spin;
        EXPECT_EQ(placements[frame], deathPlace) << "death frame " << deathFrame;
        EXPECT_NEAR(scales[frame], 2.0f * std::max(1.0f - 0.05f * deathFrame, 0.01f), 1e-4f)
            << "death frame " << deathFrame;
        EXPECT_NEAR(std::abs(glm::dot(turns[frame], expectedTurn)), 1.0f, 1e-4f) << "death frame " << deathFrame;
        EXPECT_EQ(pending[frame], frame == 19) << "death frame " << deathFrame;
        EXPECT_EQ(shotCounters[frame], shotCounters.front()) << "death frame " << deathFrame;
    }
}

// Rammed by the craft: the same death, but no score, no sound and the hit
// points untouched.
TEST_P(EnemyLife, RammedDiesWithoutScoreOrSound) {
    EnemyScene scene;
    engine::Component& enemy = scene.spawn(GetParam(), standingAt({0.0f, 100.0f}, true, 2.5f));
    const engine::Ref<engine::GameObject> alive = &enemy.gameObject();
    scene.step();
    EnemyScene::ram(enemy);
    EXPECT_TRUE(fieldOf<bool>(enemy, "boolIsDead"));
    EXPECT_FALSE(enemy.gameObject().collider->enabled);
    EXPECT_EQ(floatField(enemy, "floatResize"), 1.0f);
    EXPECT_EQ(floatField(enemy, "floatHP"), 2.5f);
    scene.step(19);
    EXPECT_TRUE(alive);
    scene.step();
    EXPECT_FALSE(alive);
    EXPECT_EQ(scene.mainGame.getScore(), 0);
    EXPECT_EQ(scene.anySoundsStarted(), 0u);
}

// Without a controller an enemy does nothing at all and takes no hits.
TEST_P(EnemyLife, WithoutAControllerStaysInertAndIgnoresHits) {
    EnemyScene scene;
    SpawnSpec spec;
    spec.withController = false;
    engine::Component& enemy = scene.spawn(GetParam(), spec);
    const std::vector<float> before = enemytest::snapshot(enemy);
    scene.step(30);
    engine::GameObject& bullet = scene.playerBulletAt(glm::vec3(spec.from, 0.0f));
    enemy.OnCollisionEnter(bullet);
    scene.step();
    EXPECT_EQ(enemytest::snapshot(enemy), before);
    EXPECT_EQ(enemy.gameObject().transform().localPosition, glm::vec3(spec.from, 0.0f));
    EXPECT_FALSE(bullet.isDestroyPending());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EnemyLife, testing::Values(1, 2, 3, 4), kindName);

// STOP or PAUSE freezes everything: no field moves (travel, dash, shot
// counter, weave, death shrink), hits are ignored, and play resumes from
// where it stood.
struct FreezeCase {
    const char* name;
    int kind;
    bool stop;
};

void PrintTo(const FreezeCase& c, std::ostream* out) { *out << c.name; }

class EnemyFreeze : public testing::TestWithParam<FreezeCase> {};

TEST_P(EnemyFreeze, HoldsEveryCounterWhileStoppedOrPaused) {
    const FreezeCase& c = GetParam();
    EnemyScene scene;
    scene.mainGame.PLAYER_Y = -600.0f;
    SpawnSpec flying;
    flying.from = {0.0f, 100.0f};
    flying.hp = 2.0f;
    engine::Component& enemy = scene.spawn(c.kind, flying);
    engine::Component& dying = scene.spawn(c.kind, standingAt({200.0f, 300.0f}));
    scene.step(10);
    EnemyScene::ram(dying);
    scene.step(3);

    bool& flag = c.stop ? scene.mainGame.STOP : scene.mainGame.PAUSE;
    flag = true;
    const std::vector<float> enemyBefore = enemytest::snapshot(enemy);
    const std::vector<float> dyingBefore = enemytest::snapshot(dying);
    const glm::vec3 placedBefore = enemy.gameObject().transform().localPosition;
    engine::GameObject& bullet = scene.playerBulletAt(placedBefore);
    scene.step(40);
    EXPECT_EQ(enemytest::snapshot(enemy), enemyBefore);
    EXPECT_EQ(enemytest::snapshot(dying), dyingBefore);
    EXPECT_EQ(enemy.gameObject().transform().localPosition, placedBefore);
    EXPECT_FALSE(bullet.isDestroyPending());
    EXPECT_EQ(scene.anySoundsStarted(), 0u);

    const float pathYBefore = floatField(enemy, "floatY");
    const float resizeBefore = floatField(dying, "floatResize");
    flag = false;
    scene.step();
    EXPECT_LT(floatField(enemy, "floatY"), pathYBefore);
    EXPECT_NEAR(floatField(dying, "floatResize"), resizeBefore - 0.05f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Flags, EnemyFreeze,
                         testing::Values(FreezeCase{"Kind1Paused", 1, false}, FreezeCase{"Kind2Paused", 2, false},
                                         FreezeCase{"Kind3Paused", 3, false}, FreezeCase{"Kind4Paused", 4, false},
                                         FreezeCase{"Kind4Stopped", 4, true}),
                         [](const testing::TestParamInfo<FreezeCase>& info) { return info.param.name; });

}  // namespace
