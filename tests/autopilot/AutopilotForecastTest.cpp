// What the bot foresees of an enemy is what the enemy then does: every kind,
// flying down and flying left, its placements frame by frame and its shots.

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "actors/EnemyCatalogue.h"
#include "actors/EnemyScene.h"
#include "autopilot/AutopilotEnemies.h"
#include "engine/GameObject.h"

namespace {

using enemytest::EnemyScene;
using enemytest::SpawnSpec;

// Used both as the length of the forecast and as the limit of the played run, so the two cover the
// same frames.
constexpr int kFrames = 400;

struct Layout {
    std::string name;
    SpawnSpec spec;
    glm::vec2 craft;
};

// Both paths lead past the craft: the first runs from y 700 to -800 with the craft at -440, 40 to
// the side; the second from x 420 to -500 with the craft at -320, 90 below.
std::vector<Layout> layouts() {
    SpawnSpec down;
    down.from = {40.0f, 700.0f};
    down.to = {40.0f, -800.0f};
    down.speed = {4.0f, 4.0f};
    SpawnSpec left;
    left.from = {420.0f, 90.0f};
    left.to = {-500.0f, 90.0f};
    left.speed = {3.0f, 3.0f};
    return {{"flying down", down, {0.0f, -440.0f}}, {"flying left", left, {-320.0f, 0.0f}}};
}

struct Seen {
    std::vector<glm::vec2> placements;
    std::vector<glm::vec2> muzzles;  // where each new enemy bullet was sent from
    std::vector<int> shotFrames;
};

TEST(AutopilotForecast, IsWhatEveryKindThenDoes) {
    for (const game::enemy::EnemyKind& kind : game::enemy::kEnemyKinds) {
        for (const Layout& layout : layouts()) {
            SCOPED_TRACE(std::string(kind.component) + ", " + layout.name);
            EnemyScene scene;
            // The scene gets the same craft position as the forecast's context below; if they
            // differed, a kind that reacts to the craft could part from its forecast.
            scene.mainGame.PLAYER_X = layout.craft.x;
            scene.mainGame.PLAYER_Y = layout.craft.y;
            engine::Component& enemy = scene.spawn(kind.number, layout.spec);
            engine::GameObject& object = enemy.gameObject();
            scene.step();  // started and placed on its path

            const autopilot::ForecastContext context{layout.craft, scene.mainGame.SCREEN_W, scene.mainGame.SCREEN_H,
                                                     kFrames};
            // Made once, before any of the compared frames is played, so it cannot draw on what
            // the enemy does later.
            const auto forecast = autopilot::forecastEnemy(object, context);
            ASSERT_TRUE(forecast.has_value());

            Seen seen;
            std::size_t bulletsBefore = scene.count("Bullet_Enemy");
            for (int frame = 1; frame <= kFrames && !scene.world().findWithTag("Enemy").empty(); ++frame) {
                scene.step();
                const auto enemies = scene.world().findWithTag("Enemy");
                // The enemy may go during the step just made, so the list is checked again before
                // its front is used.
                if (enemies.empty()) {
                    break;
                }
                const glm::vec3 placed = enemies.front()->transform().localPosition;
                seen.placements.emplace_back(placed.x, placed.y);
                const auto bullets = scene.world().findWithTag("Bullet_Enemy");
                // A shot is noticed by the number of bullets growing, and the last one in the list
                // is taken as the new one; at most one muzzle is noted per frame.
                if (bullets.size() > bulletsBefore) {
                    const engine::Component& bullet = *bullets.back()->getComponent("Bullet3DScript");
                    seen.muzzles.emplace_back(enemytest::floatField(bullet, "floatX"),
                                              enemytest::floatField(bullet, "floatY"));
                    seen.shotFrames.push_back(frame);
                }
                bulletsBefore = bullets.size();
            }

            // The forecast may run on after the enemy has gone but must not be shorter, since the
            // loop below indexes it by the frames seen.
            ASSERT_GE(forecast->placements.size(), seen.placements.size());
            for (std::size_t frame = 0; frame < seen.placements.size(); ++frame) {
                // Compared exactly, with no tolerance. Index 0 is the first frame after the
                // forecast was made, hence the 1 added in the message.
                ASSERT_EQ(forecast->placements[frame], seen.placements[frame]) << "frame " << frame + 1;
            }
            std::vector<int> foreseenFrames;
            std::vector<glm::vec2> foreseenMuzzles;
            for (const autopilot::EnemyShot& shot : forecast->shots) {
                // Shots foreseen for frames after the last one seen are left out, as there is
                // nothing to compare them with.
                if (shot.frame <= static_cast<int>(seen.placements.size())) {
                    foreseenFrames.push_back(shot.frame);
                    foreseenMuzzles.push_back(shot.muzzle);
                }
            }
            EXPECT_EQ(foreseenFrames, seen.shotFrames);
            EXPECT_EQ(foreseenMuzzles, seen.muzzles);
            // Without this, two empty lists would agree and a shooting kind that never fired would
            // pass.
            EXPECT_EQ(seen.shotFrames.empty(), !kind.shoots) << "the layout lets a shooting kind shoot";
        }
    }
}

}  // namespace
