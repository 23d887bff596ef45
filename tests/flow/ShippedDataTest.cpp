/*
 * Loads game data through a scene library that shares a registry of the game's own components and
 * the asset name checks. The first test asks the library for each template and scene it lists, and
 * turns a load error into a test failure. The second writes a faulty scene of its own, pairs it
 * with the shipped templates, and expects the load to throw an error that names the place.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "assets/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/SceneLibrary.h"
#include "flow/GameComponents.h"

namespace {

engine::AssetNames gameAssets() { return {assets::hasMesh, assets::hasSprite, assets::hasClip}; }

// Every shipped scene and template must load with the game's own components.
TEST(ShippedData, EveryFileUnderDataLoads) {
    engine::ComponentRegistry registry;
    game::registerGameComponents(registry);
    const std::filesystem::path data = GAPWING_SOURCE_DATA_DIR;
    engine::SceneLibrary library(data / "scenes", data / "templates", registry, gameAssets());
    for (const std::string& name : library.templateNames()) {
        // Caught inside the loop, so one bad file is reported and the files after it are still
        // tried.
        try {
            library.objectTemplate(name);
        } catch (const engine::LoadError& error) {
            ADD_FAILURE() << error.what();
        }
    }
    for (const std::string& name : library.sceneNames()) {
        try {
            library.scene(name);
        } catch (const engine::LoadError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

// A wave spawner's enemy template must be of the kind its field names: one
// of another kind, or no enemy at all, is refused when the scene loads, not
// skipped while it plays.
TEST(ShippedData, ASpawnerEnemyTemplateOfTheWrongKindIsRefusedAtLoad) {
    engine::ComponentRegistry registry;
    game::registerGameComponents(registry);
    const std::filesystem::path data = GAPWING_SOURCE_DATA_DIR;
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path scenes =
        std::filesystem::temp_directory_path() / ("gapwing-kinds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scenes);
    for (const char* wrong : {"Enemy2", "BulletEnemy"}) {
        SCOPED_TRACE(wrong);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the library reads it. The second round overwrites the first round's
        // file.
        std::ofstream(scenes / "Wrong.json")
            << R"({"objects":[{"name":"Spawner","components":[{"type":"ObstacleLoop_1_3DScript","fields":{"PREFAB_ENEMY_1_3D":")"
            << wrong << R"("}}]}]})";
        engine::SceneLibrary library(scenes, data / "templates", registry, gameAssets());
        try {
            library.scene("Wrong");
            // Reached only when the load returned without throwing.
            ADD_FAILURE() << "accepted";
        } catch (const engine::LoadError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Wrong.json: object \"Spawner\", field \"ObstacleLoop_1_3DScript.PREFAB_ENEMY_1_3D\""),
                      std::string::npos)
                << message;
            EXPECT_NE(message.find("carries no Enemy_1_3DScript"), std::string::npos) << message;
        }
    }
    std::filesystem::remove_all(scenes);
}

}  // namespace
