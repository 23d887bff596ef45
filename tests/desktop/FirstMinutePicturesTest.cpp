// What a new player sees in the first minute, drawn offscreen at 540x960 and
// left in build/sdl-pictures (first-minute-*.png) for people to look at: the
// fly-in, the heads-up line with walls, points and enemies under it, pause,
// a hit, a loss, a clear (each with its short effect, in a single-lane and a
// three-lane stage), the craft's bolts in flight and the menus.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "PictureChecks.h"
#include "SdlTestSupport.h"

namespace {

/// Copies of the templates put where the heads-up line is drawn, their
/// components switched off so that they stay where they are put.
void placeUnderTheHeadsUpLine(engine::World& world) {
    struct Placed {
        const char* templateName;
        glm::vec3 position;
    };
    const std::vector<Placed> placed = {
        {"Obstacle", {-250.0f, 570.0f, 0.0f}}, {"Point", {-150.0f, 425.0f, 0.0f}},
        {"Point", {60.0f, 570.0f, 0.0f}},      {"Enemy1", {170.0f, 570.0f, 0.0f}},
        {"Enemy2", {-210.0f, 480.0f, 0.0f}},   {"Enemy1", {285.0f, 480.0f, 0.0f}},
        {"Enemy3", {120.0f, 425.0f, 0.0f}},
    };
    for (const auto& [templateName, position] : placed) {
        engine::GameObject& copy = world.instantiate(world.scenes().objectTemplate(templateName));
        copy.transform().localPosition = position;
        for (const auto& component : copy.components()) {
            component->setEnabled(false);
        }
    }
}

std::unique_ptr<desktop::DesktopHost> stageHost(const std::string& scene) {
    return sdltest::offscreenHost({{}, scene});
}

class FirstMinute : public ::testing::Test {
protected:
    void save(const gl::RgbaImage& picture, const std::string& name) {
        sdltest::savePicture(picture, "first-minute-" + name);
    }
};

TEST_F(FirstMinute, FlyIn) {
    for (const std::string scene : {"Stage1", "Stage3"}) {
        auto host = stageHost(scene);
        ASSERT_NE(host, nullptr);
        save(sdltest::stepAndGrab(*host, 12), scene + "-fly-in");
    }
}

// The heads-up line keeps its backing over anything: walls, points and
// enemies under it barely show through, so its text reads the same.
TEST_F(FirstMinute, HeadsUpLineOverTheField) {
    for (const std::string scene : {"Stage1", "Stage3", "Stage5"}) {
        auto host = stageHost(scene);
        ASSERT_NE(host, nullptr);
        const gl::RgbaImage bare = sdltest::stepAndGrab(*host, 30);
        placeUnderTheHeadsUpLine(host->world());
        const gl::RgbaImage covered = sdltest::stepAndGrab(*host, 2);
        save(covered, scene + "-heads-up");
        // The band is the top 250 of 1280 units; its lowest rows hold the edge line.
        const int bandRows = covered.height * 240 / 1280;
        int largest = 0;
        for (int y = 0; y < bandRows; ++y) {
            for (int x = 0; x < covered.width; ++x) {
                const sdltest::Rgb a = sdltest::rgbAt(bare, x, y);
                const sdltest::Rgb b = sdltest::rgbAt(covered, x, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        EXPECT_LT(largest, 24) << scene << ": what passes under the heads-up line shows through its backing";
    }
}

TEST_F(FirstMinute, Pause) {
    auto host = stageHost("Stage1");
    ASSERT_NE(host, nullptr);
    sdltest::stepAndGrab(*host, 60);
    ASSERT_TRUE(host->world().pressButton("BUTTON_PAUSE"));
    save(sdltest::stepAndGrab(*host, 2), "Stage1-paused");
}

TEST_F(FirstMinute, Menus) {
    for (const std::string scene : {"Intro", "Level", "Custom"}) {
        auto host = stageHost(scene);
        ASSERT_NE(host, nullptr);
        save(sdltest::stepAndGrab(*host, 20), scene);
    }
}

/// A copy of a template dropped on the craft (of either mode), so the
/// contact comes next frame.
void dropOnCraft(engine::World& world, const char* templateName) {
    const engine::GameObject* craft = world.find("Player");
    ASSERT_NE(craft, nullptr);
    engine::GameObject& copy = world.instantiate(world.scenes().objectTemplate(templateName));
    copy.transform().localPosition = craft->worldPosition();
    for (const auto& component : copy.components()) {
        component->setEnabled(false);
    }
}

TEST_F(FirstMinute, HitLossAndClear) {
    struct Moment {
        const char* name;
        const char* dropped;
        int target;
    };
    // Stage5 has three lanes and the other kind of craft.
    for (const std::string scene : {"Stage1", "Stage5"}) {
        for (const Moment& moment : {Moment{"hit", "BulletEnemy", 10}, Moment{"loss", "Obstacle", 10},
                                     Moment{"clear", "Point", 1}}) {
            auto host = stageHost(scene);
            ASSERT_NE(host, nullptr);
            host->world().settings().setInt("CUSTOM_MAX_TARGET", moment.target);
            sdltest::stepAndGrab(*host, 60);
            dropOnCraft(host->world(), moment.dropped);
            save(sdltest::stepAndGrab(*host, 3), scene + "-" + moment.name);
            EXPECT_EQ(host->effectsRunning(), 1) << scene << " " << moment.name << ": its effect runs";
            save(sdltest::stepAndGrab(*host, 12), scene + "-" + moment.name + "-later");
            sdltest::stepAndGrab(*host, 40);
            EXPECT_EQ(host->effectsRunning(), 0) << scene << " " << moment.name << ": a short effect, gone within two seconds";
        }
    }
}

TEST_F(FirstMinute, BoltsInFlight) {
    for (const std::string scene : {"Stage1", "Stage3", "Stage5"}) {
        auto host = stageHost(scene);
        ASSERT_NE(host, nullptr);
        autopilot::AutopilotOptions options;
        options.playMenus = false;
        autopilot::Autopilot autopilot(options);
        save(sdltest::stepAndGrab(*host, 200, &autopilot), scene + "-bolts");
        EXPECT_EQ(host->world().activeSceneName(), scene) << "still playing";
    }
}

}  // namespace
