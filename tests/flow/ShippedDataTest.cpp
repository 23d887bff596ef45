/*
 * Loads each template and scene that the library lists from the source data directory, using the
 * game's registered components and the real asset names, and reports each load error as a test
 * failure.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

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
        // Caught per file, so one broken template is reported and the loop still reaches the
        // others.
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

}  // namespace
