// Pictures drawn between steps: an object that travelled in the last step is
// drawn part of the way along it; one that appeared, came back on, jumped
// (a wrap of the scenery, a respawn) or belongs to a newly loaded scene is
// drawn where it is, never swept across the screen from a place it did not
// travel from.

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "platform/gl/StepInterpolation.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

// Fractions of a step from its start towards its end. 1.0 is left out because the travel test
// checks it on its own, for an exact match.
const float kFractions[] = {0.0f, 0.25f, 0.5f, 0.99f};

/// Two scenes of one tile each, at nearly the same place: a load must not
/// sweep the second scene's tile from the first's.
class TwoScenes {
public:
    // Writes both scene files at once, so this object must exist before a platform built from
    // config() loads them, and must outlive its use of them.
    TwoScenes() {
        root_ = std::filesystem::temp_directory_path() / ("gapwing-steps-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::create_directories(root_ / "templates");
        write("First", 0.0f);
        write("Second", 20.0f);
    }
    ~TwoScenes() { std::filesystem::remove_all(root_); }
    headless::PlatformConfig config() const {
        headless::PlatformConfig config;
        config.scenesDir = root_ / "scenes";
        config.templatesDir = root_ / "templates";
        return config;
    }

private:
    void write(const std::string& name, float y) const {
        // The temporary stream closes at the end of the statement, so the scene file is whole when
        // the constructor returns.
        std::ofstream(root_ / "scenes" / (name + ".json"))
            << R"({"objects": [{"name": "Tile", "position": [0, )" << y
            << R"(, 0], "mesh": {"mesh": "cube", "size": [64, 64, 64]}}]})";
    }
    std::filesystem::path root_;
};

// Gives the object a mesh renderer, because these tests are about what is drawn and one of them
// hides the mover by switching that renderer off. The world keeps the object; callers hold only a
// reference.
engine::GameObject& meshObject(engine::World& world, const std::string& name, glm::vec3 position) {
    engine::GameObject& object = world.createObject(name);
    object.meshRenderer = engine::MeshRenderer{};
    object.meshRenderer->mesh = "cube";
    object.transform().localPosition = position;
    return object;
}

// The fourth column of the placement matrix is its translation. Fraction 0 stands for the step
// before the last and 1 for the last step.
glm::vec3 drawnAt(const gl::StepInterpolation& steps, const engine::GameObject& object, float fraction) {
    return glm::vec3(steps.placementOf(object, object.worldMatrix(), fraction)[3]);
}

struct SweepCase {
    const char* name;
    glm::vec3 move;   // in the last step
    bool travelled;  // drawn along it, or where it is
};

TEST(StepInterpolation, DrawsTravelAlongTheStepAndJumpsWhereTheyLand) {
    const SweepCase cases[] = {
        {"a step of the field's scroll", {0.0f, -5.0f, 0.0f}, true},
        {"a lane change step", {0.0f, 0.0f, 25.0f}, true},
        {"a bolt at the top speed", {37.5f, 0.0f, 0.0f}, true},
        {"the scenery's wrap", {0.0f, 1595.0f, 0.0f}, false},
        {"a respawn across the field", {0.0f, -700.0f, 0.0f}, false},
    };
    // A new platform and a new interpolation for each entry, so no earlier history reaches the
    // next case.
    for (const SweepCase& entry : cases) {
        headless::Platform platform;
        engine::World& world = platform.world();
        engine::GameObject& object = meshObject(world, "Mover", {100.0f, 200.0f, 0.0f});
        gl::StepInterpolation steps;
        platform.step();
        steps.afterStep(world);
        // Read after the first afterStep and before the move, so it is the place recorded as the
        // start. For the scroll entry y goes from 200 to 195, and fraction 0.25 must draw 198.75;
        // for the wrap it goes from 200 to 1795, and every fraction must draw 1795.
        const glm::vec3 from = object.worldPosition();
        object.transform().localPosition += entry.move;
        platform.step();
        steps.afterStep(world);
        const glm::vec3 to = object.worldPosition();
        for (const float fraction : kFractions) {
            const glm::vec3 expected = entry.travelled ? glm::mix(from, to, fraction) : to;
            // A small tolerance, because the blend is computed in floating point and may round
            // differently from glm::mix here.
            EXPECT_LT(glm::distance(drawnAt(steps, object, fraction), expected), 1e-3f)
                << entry.name << " at " << fraction;
        }
        // No tolerance here: at the end of the step even a travelling object must be drawn exactly
        // where the world has it.
        EXPECT_EQ(drawnAt(steps, object, 1.0f), to) << entry.name;
    }
}

TEST(StepInterpolation, ATurnIsDrawnPartWayAndAFlipWhereItLands) {
    struct TurnCase {
        const char* name;
        float degrees;
        bool travelled;
    };
    // Half way through the 15 degree spin the object is drawn at 7.5 degrees. The 180 degree turn
    // is drawn at 180 at once, since a half turn has no single shorter way round to blend along.
    for (const TurnCase& entry : {TurnCase{"a bolt's spin", 15.0f, true}, TurnCase{"a turn about", 180.0f, false}}) {
        headless::Platform platform;
        engine::GameObject& object = meshObject(platform.world(), "Spinner", {0.0f, 0.0f, 0.0f});
        gl::StepInterpolation steps;
        platform.step();
        steps.afterStep(platform.world());
        object.transform().rotate({0.0f, 0.0f, entry.degrees});
        platform.step();
        steps.afterStep(platform.world());
        const glm::mat4 drawn = steps.placementOf(object, object.worldMatrix(), 0.5f);
        // The first column is where the matrix sends the x axis. Normalised to drop any scale, it
        // is (cos a, sin a, 0) for a turn by a about z, which is compared below.
        const glm::vec3 side = glm::normalize(glm::vec3(drawn[0]));
        const float expected = glm::radians(entry.travelled ? entry.degrees / 2.0f : entry.degrees);
        EXPECT_LT(glm::distance(side, glm::vec3(std::cos(expected), std::sin(expected), 0.0f)), 1e-4f) << entry.name;
    }
}

struct PlaceCase {
    const char* name;
    // Changes the world between the two steps; returns the object to look at.
    std::function<engine::GameObject&(engine::World&, engine::GameObject&)> change;
};

TEST(StepInterpolation, WhatWasNotDrawnAtTheStepBeforeIsDrawnWhereItIs) {
    const PlaceCase cases[] = {
        {"spawned in the last step",
         [](engine::World& world, engine::GameObject&) -> engine::GameObject& {
             return meshObject(world, "Spawned", {10.0f, 20.0f, 0.0f});
         }},
        {"switched back on",
         [](engine::World&, engine::GameObject& mover) -> engine::GameObject& {
             // Ten units is well within what the travel test accepts as movement, so only the step
             // in which the mover was hidden can be the reason for not blending.
             mover.transform().localPosition.y += 10.0f;
             mover.setActive(true);
             return mover;
         }},
        {"its mesh shown again",
         [](engine::World&, engine::GameObject& mover) -> engine::GameObject& {
             mover.transform().localPosition.y += 10.0f;
             mover.meshRenderer->enabled = true;
             return mover;
         }},
    };
    // Three steps per case: the mover is drawn at the first, hidden at the second in the two cases
    // that need it, and changed before the third.
    for (const PlaceCase& entry : cases) {
        headless::Platform platform;
        engine::World& world = platform.world();
        engine::GameObject& mover = meshObject(world, "Mover", {0.0f, 0.0f, 0.0f});
        gl::StepInterpolation steps;
        platform.step();
        steps.afterStep(world);
        // Hidden through one step, so that it is not drawn there.
        const std::string name = entry.name;
        // Chosen by the text of the case's name, so renaming a case needs the same change here.
        // Otherwise the mover would stay drawn, its ten units would count as travel, and the check
        // would fail.
        if (name == "switched back on") {
            mover.setActive(false);
        } else if (name == "its mesh shown again") {
            mover.meshRenderer->enabled = false;
        }
        platform.step();
        steps.afterStep(world);
        // The object to look at may be a new one, as in the spawned case, so the check uses the
        // returned reference and not the mover.
        engine::GameObject& object = entry.change(world, mover);
        platform.step();
        steps.afterStep(world);
        for (const float fraction : kFractions) {
            EXPECT_EQ(drawnAt(steps, object, fraction), object.worldPosition()) << entry.name << " at " << fraction;
        }
    }
}

TEST(StepInterpolation, ALoadedScenesObjectsStartWhereTheyAre) {
    // Declared before the platform, so it is destroyed after it and the folder outlasts the world
    // that loaded from it.
    TwoScenes scenes;
    headless::Platform platform(scenes.config());
    engine::World& world = platform.world();
    gl::StepInterpolation steps;
    world.loadScene("First");
    platform.step();
    steps.afterStep(world);
    // A second step in the first scene gives its tile a full history before the load.
    platform.step();
    steps.afterStep(world);
    world.loadScene("Second");
    platform.step();
    steps.afterStep(world);
    const engine::GameObject* tile = world.find("Tile");
    ASSERT_NE(tile, nullptr);
    // Confirms that the second scene is the one in place. Its tile has the same name and lies 20
    // units from the first's, a distance short enough to pass for travel, so distance alone could
    // not tell the load apart.
    ASSERT_EQ(tile->worldPosition().y, 20.0f);
    for (const float fraction : kFractions) {
        EXPECT_EQ(drawnAt(steps, *tile, fraction), tile->worldPosition()) << "at " << fraction;
    }
}

// The recorded step runs from 0 to 10, so a plain blend at 0.5 would give 5. The object has since
// been set to 15, and 15 is what must be drawn.
TEST(StepInterpolation, AnObjectMovedSinceTheStepIsDrawnWhereItIs) {
    headless::Platform platform;
    engine::GameObject& object = meshObject(platform.world(), "Mover", {0.0f, 0.0f, 0.0f});
    gl::StepInterpolation steps;
    platform.step();
    steps.afterStep(platform.world());
    object.transform().localPosition.y = 10.0f;
    platform.step();
    steps.afterStep(platform.world());
    object.transform().localPosition.y = 15.0f;  // by a host or a test, after the step
    EXPECT_EQ(drawnAt(steps, object, 0.5f), object.worldPosition());
}

}  // namespace
