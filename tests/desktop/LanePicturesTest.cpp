// Pictures of three-lane stages in play, left in sdl-pictures/ to be looked
// at: a lane change under way, a wave with closed lanes, and enemies in all
// three lanes. Each picture is checked to show what it claims to.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "PictureChecks.h"
#include "SdlTestSupport.h"
#include "player/Player_2_3DScript.h"

namespace {

game::Player_2_3DScript& laneCraft(desktop::DesktopHost& host) {
    auto* craft = host.world().findComponent<game::Player_2_3DScript>();
    EXPECT_NE(craft, nullptr);
    return *craft;
}

/// Depths of the active objects with `tag`.
std::set<float> depthsOf(const engine::World& world, std::string_view tag) {
    std::set<float> depths;
    for (engine::GameObject* object : world.findWithTag(tag)) {
        depths.insert(object->transform().localPosition.z);
    }
    return depths;
}

TEST(LanePictures, ALaneChangeUnderWay) {
    auto host = sdltest::offscreenHost(sdltest::onScene("Stage6"));
    ASSERT_NE(host, nullptr);
    sdltest::stepAndGrab(*host, 60);
    game::Player_2_3DScript& craft = laneCraft(*host);
    ASSERT_FALSE(craft.getZ() != 0.0f);
    craft.changeLane(3);  // towards the near lane
    const gl::RgbaImage picture = sdltest::stepAndGrab(*host, 6);
    sdltest::savePicture(picture, "Lanes-ChangeUnderWay");
    EXPECT_EQ(craft.getZ(), 150.0f) << "between the middle and the near lane";
    EXPECT_GT(sdltest::distinctColours(picture), 200);
}

TEST(LanePictures, AWaveWithClosedLanes) {
    auto host = sdltest::offscreenHost(sdltest::onScene("Stage9"));
    ASSERT_NE(host, nullptr);
    // Until the first wave is well inside the field.
    gl::RgbaImage picture;
    for (int frame = 0; frame < 400; ++frame) {
        picture = sdltest::stepAndGrab(*host, 1);
        const auto blocks = host->world().findWithTag("Obstacle");
        if (!blocks.empty() && blocks.front()->transform().localPosition.y < 200.0f) {
            break;
        }
    }
    sdltest::savePicture(picture, "Lanes-ClosedWave");
    EXPECT_EQ(depthsOf(host->world(), "Obstacle"), (std::set<float>{-250.0f, 0.0f, 250.0f}));
    EXPECT_EQ(host->world().findWithTag("Point").size(), 1u);
    EXPECT_GT(sdltest::distinctColours(picture), 200);
}

TEST(LanePictures, EnemiesInAllThreeLanes) {
    auto host = sdltest::offscreenHost(sdltest::onScene("Stage7"));
    ASSERT_NE(host, nullptr);
    host->world().settings().setInt("CUSTOM_SPAWN_OBSTACLE", 0);  // straight into the enemy phase
    host->world().settings().setInt("CUSTOM_ENEMY_PATTERN", 8);
    host->world().loadScene("Stage7");
    gl::RgbaImage picture;
    for (int frame = 0; frame < 400; ++frame) {
        picture = sdltest::stepAndGrab(*host, 1);
        const auto enemies = host->world().findWithTag("Enemy");
        if (enemies.size() >= 12 && enemies.front()->transform().localPosition.x < 250.0f) {
            break;
        }
    }
    sdltest::savePicture(picture, "Lanes-Enemies");
    EXPECT_EQ(depthsOf(host->world(), "Enemy"), (std::set<float>{-250.0f, 0.0f, 250.0f}));
    EXPECT_GT(sdltest::distinctColours(picture), 200);
}

}  // namespace
