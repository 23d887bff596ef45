#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include <glm/geometric.hpp>

#include "EnemyScene.h"
#include "engine/SceneSpec.h"
#include "player/Bullet3DScript.h"

namespace {

using enemytest::EnemyScene;
using enemytest::fieldOf;
using enemytest::floatField;
using enemytest::SpawnSpec;
using enemytest::standingAt;

// The firing window on a 1001 x 1001 screen (half: 500). Kinds 3 and 4 test
// the screen edge 64 units ahead when flying along Y, and the craft 64 units
// ahead when flying along X. A standing enemy counts one frame if inside.
struct WindowCase {
    const char* name;
    int kind;
    bool alongY;
    glm::vec2 enemy;
    glm::vec2 player;
    bool inside;
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class EnemyFiringWindow : public testing::TestWithParam<WindowCase> {};

TEST_P(EnemyFiringWindow, CountsTowardsTheNextShotOnlyInside) {
    const WindowCase& c = GetParam();
    EnemyScene scene(1001, 1001);
    scene.mainGame.PLAYER_X = c.player.x;
    scene.mainGame.PLAYER_Y = c.player.y;
    engine::Component& enemy = scene.spawn(c.kind, standingAt(c.enemy, c.alongY));
    scene.step();
    EXPECT_EQ(floatField(enemy, "floatTimeOfBullet"), c.inside ? 81.0f : 80.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EnemyFiringWindow,
    testing::Values(WindowCase{"Kind2YOnHalfScreen", 2, true, {0, 500}, {0, 0}, true},
                    WindowCase{"Kind2YAboveHalfScreen", 2, true, {0, 500.5f}, {0, 0}, false},
                    WindowCase{"Kind2YJustAboveCraft", 2, true, {0, 10.5f}, {0, 10}, true},
                    WindowCase{"Kind2YLevelWithCraft", 2, true, {0, 10}, {0, 10}, false},
                    WindowCase{"Kind2XOnHalfScreen", 2, false, {500, 0}, {0, 0}, true},
                    WindowCase{"Kind2XBeyondHalfScreen", 2, false, {500.5f, 0}, {0, 0}, false},
                    WindowCase{"Kind2XJustAheadOfCraft", 2, false, {10.5f, 0}, {10, 0}, true},
                    WindowCase{"Kind2XLevelWithCraft", 2, false, {10, 0}, {10, 0}, false},
                    WindowCase{"Kind3YMuzzleOnHalfScreen", 3, true, {0, 564}, {0, 0}, true},
                    WindowCase{"Kind3YMuzzleAboveHalfScreen", 3, true, {0, 564.5f}, {0, 0}, false},
                    WindowCase{"Kind3YJustAboveCraft", 3, true, {0, 10.5f}, {0, 10}, true},
                    WindowCase{"Kind3YLevelWithCraft", 3, true, {0, 10}, {0, 10}, false},
                    WindowCase{"Kind3XOnHalfScreen", 3, false, {500, 0}, {0, 0}, true},
                    WindowCase{"Kind3XBeyondHalfScreen", 3, false, {500.5f, 0}, {0, 0}, false},
                    WindowCase{"Kind3XMuzzleJustAheadOfCraft", 3, false, {74.5f, 0}, {10, 0}, true},
                    WindowCase{"Kind3XMuzzleLevelWithCraft", 3, false, {74, 0}, {10, 0}, false},
                    WindowCase{"Kind4YMuzzleOnHalfScreen", 4, true, {0, 564}, {0, 0}, true},
                    WindowCase{"Kind4YMuzzleAboveHalfScreen", 4, true, {0, 564.5f}, {0, 0}, false},
                    WindowCase{"Kind4XMuzzleJustAheadOfCraft", 4, false, {74.5f, 0}, {10, 0}, true},
                    WindowCase{"Kind4XMuzzleLevelWithCraft", 4, false, {74, 0}, {10, 0}, false}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

std::string kindName(const testing::TestParamInfo<int>& info) { return "Kind" + std::to_string(info.param); }

class ShootingKinds : public testing::TestWithParam<int> {};

// Standing still with bullets of speed 0, every shot stays in the scene to
// be counted. The counter holds outside the window, then the first shot comes
// on the 20th frame inside and the next 100 frames later.
TEST_P(ShootingKinds, FirstShotOnThe20thFrameInsideThenEvery100) {
    EnemyScene scene;
    scene.mainGame.PLAYER_Y = 400.0f;  // above the enemy: outside the window
    engine::Component& enemy = scene.spawn(GetParam(), standingAt({0.0f, 300.0f}));
    scene.step(50);
    EXPECT_EQ(floatField(enemy, "floatTimeOfBullet"), 80.0f);

    scene.mainGame.PLAYER_Y = -400.0f;
    scene.step(19);
    EXPECT_EQ(scene.count("Bullet_Enemy"), 0u);
    scene.step();
    EXPECT_EQ(scene.count("Bullet_Enemy"), 1u);
    EXPECT_EQ(floatField(enemy, "floatTimeOfBullet"), 0.0f);
    scene.step(99);
    EXPECT_EQ(scene.count("Bullet_Enemy"), 1u);
    scene.step();
    EXPECT_EQ(scene.count("Bullet_Enemy"), 2u);
}

// An aimed shot from a moving enemy: from its last placement (64 ahead for
// kinds 3 and 4, weave included), straight at where the craft is, at 1.25
// times the base speed of the travel axis (8 here; the cross speed is 3, and
// kinds 2 and 4 have passed their dash lines by then: neither may leak in).
struct AimCase {
    int kind;
    bool alongY;
};

void PrintTo(const AimCase& c, std::ostream* out) { *out << "kind " << c.kind << (c.alongY ? " along Y" : " along X"); }

class EnemyAim : public testing::TestWithParam<AimCase> {};

TEST_P(EnemyAim, BulletFliesFromTheMuzzleTowardsTheCraftAt125TimesTheSpeed) {
    const AimCase& c = GetParam();
    EnemyScene scene;
    const glm::vec2 player = c.alongY ? glm::vec2(-50.0f, -600.0f) : glm::vec2(-600.0f, -50.0f);
    scene.mainGame.PLAYER_X = player.x;
    scene.mainGame.PLAYER_Y = player.y;
    SpawnSpec spec;
    // Kind 2 passes its quarter line (180 or 320) early, kind 4 the centre
    // line in frame 13; all stay on screen, so the bullet lives on.
    const float start = c.kind == 2 ? 300.0f : 100.0f;
    spec.from = {start, start};
    spec.to = c.alongY ? glm::vec2(start, -2000.0f) : glm::vec2(-2000.0f, start);
    spec.speed = c.alongY ? glm::vec2(3.0f, 8.0f) : glm::vec2(8.0f, 3.0f);
    spec.z = 12.0f;
    engine::Component& enemy = scene.spawn(c.kind, spec);
    std::vector<glm::vec3> placements;
    scene.watch([&] { placements.push_back(enemy.gameObject().transform().localPosition); });

    std::vector<engine::GameObject*> bullets;
    while (bullets.empty() && placements.size() < 40) {
        scene.step();
        bullets = scene.world().findWithTag("Bullet_Enemy");
    }
    ASSERT_EQ(placements.size(), 20u);
    ASSERT_EQ(bullets.size(), 1u);
    glm::vec2 muzzle(placements[18]);
    if (c.kind != 2) {
        (c.alongY ? muzzle.y : muzzle.x) -= 64.0f;
    }

    engine::GameObject& bullet = *bullets.front();
    const engine::Ref<engine::GameObject> bulletAlive = &bullet;
    const auto* script = bullet.getComponent<game::Bullet3DScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_FLOAT_EQ(floatField(*script, "floatX"), muzzle.x);
    EXPECT_FLOAT_EQ(floatField(*script, "floatY"), muzzle.y);
    EXPECT_FLOAT_EQ(floatField(*script, "floatZ"), 12.0f);
    EXPECT_EQ(floatField(*script, "W"), 32.0f);
    EXPECT_EQ(floatField(*script, "H"), 32.0f);
    EXPECT_EQ(fieldOf<int>(*script, "SCREEN_W"), 720);
    EXPECT_EQ(fieldOf<int>(*script, "SCREEN_H"), 1280);
    const glm::vec2 speeds(floatField(*script, "SPEED_X"), floatField(*script, "SPEED_Y"));
    EXPECT_NEAR(glm::length(speeds), 10.0f, 1e-4f);
    // The bullet subtracts its speeds, so they point from the craft to the muzzle.
    const glm::vec2 away = glm::normalize(muzzle - player);
    EXPECT_NEAR(speeds.x, 10.0f * away.x, 1e-4f);
    EXPECT_NEAR(speeds.y, 10.0f * away.y, 1e-4f);
    // Not just near: each speed is the float nearest the exact one, which is
    // what keeps a seeded run the same with any C library.
    const long double dx = muzzle.x - player.x;
    const long double dy = muzzle.y - player.y;
    EXPECT_EQ(speeds.x, static_cast<float>(10.0L * dx / std::sqrt(dx * dx + dy * dy)));
    EXPECT_EQ(speeds.y, static_cast<float>(10.0L * dy / std::sqrt(dx * dx + dy * dy)));
    EXPECT_EQ(bullet.parent(), &scene.spawner);
    EXPECT_EQ(bullet.transform().localScale, glm::vec3(1.0f));

    // Next frame it starts from the muzzle in the spawner's space and closes in.
    scene.step();
    ASSERT_TRUE(bulletAlive);
    const glm::vec2 flown(bullet.transform().localPosition);
    EXPECT_NEAR(flown.x, muzzle.x - speeds.x, 1e-3f);
    EXPECT_NEAR(flown.y, muzzle.y - speeds.y, 1e-3f);
    EXPECT_NEAR(glm::distance(flown, player), glm::distance(muzzle, player) - 10.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Kinds2To4, EnemyAim,
                         testing::Values(AimCase{2, true}, AimCase{2, false}, AimCase{3, true}, AimCase{3, false},
                                         AimCase{4, true}, AimCase{4, false}),
                         [](const testing::TestParamInfo<AimCase>& info) {
                             return "Kind" + std::to_string(info.param.kind) +
                                    (info.param.alongY ? "AlongY" : "AlongX");
                         });

// A bullet template without the bullet component, or none at all: the shot
// comes to nothing, the counter still starts again, and no stray copy is left.
TEST_P(ShootingKinds, ShotWithoutABulletComponentLeavesNothingBehind) {
    engine::ObjectSpec plain;
    plain.name = "PlainBullet";
    plain.tag = "Bullet_Enemy";
    plain.collider = engine::BoxCollider{};
    const engine::Template withoutBullet{"PlainBullet", std::make_shared<const engine::ObjectSpec>(plain)};

    for (const engine::Template& bulletTemplate : {withoutBullet, engine::Template{}}) {
        EnemyScene scene;
        scene.mainGame.PLAYER_Y = -400.0f;
        engine::Component& enemy = scene.spawn(GetParam(), standingAt({0.0f, 300.0f}));
        fieldOf<engine::Template>(enemy, "PREFAB_BULLET_ENEMY_3D") = bulletTemplate;
        const std::size_t objectsBefore = scene.world().objects().size();
        scene.step(20);
        EXPECT_EQ(floatField(enemy, "floatTimeOfBullet"), 0.0f);
        EXPECT_EQ(scene.world().objects().size(), objectsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds2To4, ShootingKinds, testing::Values(2, 3, 4), kindName);

}  // namespace
