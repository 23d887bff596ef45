// Runs of `gapwing sim` over the shipped scenes.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "SimTestSupport.h"
#include "campaign/Stages.h"

namespace {

using nlohmann::json;
using simtest::runSim;
using simtest::ScratchDir;

// Parsing throws when the scene file is missing or malformed, which gtest reports as a failure of
// the running test.
json sceneFile(const std::string& scene) {
    std::ifstream in(simtest::shippedScenes() / (scene + ".json"));
    return json::parse(in);
}

// The name of the first button in the scene bound to `handler` (with that
// argument, when given), so that the test follows the scene's own naming.
std::optional<std::string> buttonIn(const json& objects, const std::string& handler,
                                     std::optional<int> argument = std::nullopt) {
    // The search is depth-first: an object's own bindings come first, then its children, then its
    // next sibling, so the first match in file order wins.
    for (const json& object : objects) {
        if (object.contains("button")) {
            for (const json& binding : object["button"].value("onClick", json::array())) {
                // A binding without an argument counts as 0, so asking for 0 also matches it,
                // while asking for 3 needs a binding that says 3.
                if (binding.value("handler", "") == handler &&
                    (!argument || binding.value("argument", 0) == *argument)) {
                    return object.at("name").get<std::string>();
                }
            }
        }
        // An object without children yields an empty array, which makes the inner call return
        // nullopt and ends the recursion.
        if (const auto inChild = buttonIn(object.value("children", json::array()), handler, argument)) {
            return inChild;
        }
    }
    return std::nullopt;
}

std::optional<std::string> buttonFor(const std::string& scene, const std::string& handler,
                                     std::optional<int> argument = std::nullopt) {
    return buttonIn(sceneFile(scene).at("objects"), handler, argument);
}

TEST(SimScenario, MenusToALevelPresetStoreItsSixValues) {
    const auto play = buttonFor("Intro", "OnButtonPlayPressed");
    const auto preset = buttonFor("Level", "OnButtonLevelPressed", 3);
    // Both names are dereferenced for the script below, so a missing button has to stop the test
    // here.
    ASSERT_TRUE(play && preset) << "Intro needs a play button and Level a button of preset 3";
    ScratchDir scratch;
    // The presses fall in frames 10 and 30, and the loads they cause are expected one frame later,
    // in 11 and 31.
    const std::string script = scratch.write("menus.txt", "10 press " + *play + "\n30 press " + *preset + "\n");

    // The store lies in a fresh scratch folder, so no settings from an earlier run can stand in
    // for the preset's.
    const simtest::SimResult result = runSim({"--scene", "Intro", "--data-dir", scratch.file("store"), "--input",
                                              script, "--frames", "60"});
    ASSERT_EQ(result.status, 0) << result.err;
    const json summary = result.summary();
    // The whole array is compared, so an extra load, another order or a shift by one frame fails
    // too.
    EXPECT_EQ(summary.at("loads"),
              json::parse(R"([{"frame": 1, "scene": "Intro"}, {"frame": 11, "scene": "Level"},
                              {"frame": 31, "scene": "Stage"}])"));
    const json& settings = summary.at("settings");
    EXPECT_EQ(settings.at("CUSTOM_MAX_TARGET"), 12);
    EXPECT_EQ(settings.at("CUSTOM_ENEMY_HP"), 1);
    EXPECT_EQ(settings.at("CUSTOM_SPAWN_ENEMY"), 5);
    EXPECT_EQ(settings.at("CUSTOM_SPAWN_OBSTACLE"), 4);
    EXPECT_EQ(settings.at("CUSTOM_ENEMY_PATTERN"), 3);
    EXPECT_EQ(settings.at("CUSTOM_SPEED"), 5);
    EXPECT_EQ(summary.at("notes"), json::array());
}

TEST(SimScenario, LevelOnAFreshStoreOpensOnlyStageOne) {
    std::vector<std::string> args{"--scene", "Level", "--frames", "2", "--watch",
                                  "GameController.MainGameScript.SPRITE_BUTTON_STAGES"};
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        const std::string button = "BUTTON_STAGE_" + std::to_string(stage);
        // Each stage adds two watches, and the same names serve as keys into the `watch` object
        // below.
        args.insert(args.end(), {"--watch", button + ".Button.interactable", "--watch", button + ".Image.sprite"});
    }
    const simtest::SimResult result = runSim(args);
    ASSERT_EQ(result.status, 0) << result.err;
    const json watch = json::parse(result.lines().at(1)).at("watch");
    const json sprites = watch.at("GameController.MainGameScript.SPRITE_BUTTON_STAGES");
    // There is one sprite more than there are stages: entry 0 is the closed look, and the open
    // stage 1 shows entry 1. The assertion also guards the indexing below.
    ASSERT_EQ(sprites.size(), static_cast<std::size_t>(campaign::kStageCount + 1));
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        const std::string button = "BUTTON_STAGE_" + std::to_string(stage);
        const bool open = stage == 1;
        EXPECT_EQ(watch.at(button + ".Button.interactable"), open) << button;
        EXPECT_EQ(watch.at(button + ".Image.sprite"), open ? sprites[1] : sprites[0]) << button;
    }
}

TEST(SimScenario, AutopilotClearsStageOne) {
    const simtest::SimResult result =
        runSim({"--scene", "Stage1", "--autopilot", "--autopilot-no-menus", "--frames", "40000"});
    ASSERT_EQ(result.status, 0) << result.err;
    const json summary = result.summary();
    // The default of 0 turns an absent unlock key into a failed comparison with the summary
    // printed, instead of an exception.
    EXPECT_EQ(summary.at("settings").value("UNLOCK_STAGE_2", 0), 1) << summary.dump();
    // Entry 0 is the starting scene, so the move to the next stage is entry 1; later loads are
    // left unchecked.
    ASSERT_GE(summary.at("loads").size(), 2u) << summary.dump();
    EXPECT_EQ(summary.at("loads")[1].at("scene"), "Stage2") << summary.dump();
}

// The same seed and script give the same bytes, on stdout and in the trace;
// the autopilot and the random walls of a stage make this a real test.
TEST(SimScenario, SameSeedAndScriptGiveIdenticalRuns) {
    ScratchDir scratch;
    const std::string script =
        scratch.write("input.txt", "5 mouse down 360 640\n9 mouse up\n12 touch begin 0 100 100\n14 touch end 0 1 1\n"
                                   "20 mic 0.5\n30 back\n");
    const auto runOnce = [&](const std::string& name, const std::string& seed) {
        simtest::SimResult result =
            runSim({"--scene", "Stage1", "--autopilot", "--frames", "1500", "--seed", seed, "--input", script,
                    "--trace", scratch.file(name), "--watch", "Player.position"});
        // This has to be an EXPECT, as gtest's ASSERT macros return without a value and cannot
        // stand in a lambda that returns one.
        EXPECT_EQ(result.status, 0) << result.err;
        return std::make_pair(result.out, simtest::readFile(scratch.file(name)));
    };
    const auto first = runOnce("first.jsonl", "7");
    const auto second = runOnce("second.jsonl", "7");
    EXPECT_EQ(first.first, second.first);
    // Comparing with == inside EXPECT_TRUE keeps a failure from printing both traces in full.
    EXPECT_TRUE(first.second == second.second) << "the traces differ";
    const auto otherSeed = runOnce("other.jsonl", "8");
    EXPECT_FALSE(first.second == otherSeed.second) << "the seed should change where the walls come";
}

}  // namespace
