#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "flow/GameComponents.h"

namespace enginetest {
namespace {

struct BadScene {
    const char* what;
    const char* objects;        // the scene's "objects" array
    const char* messagePart;    // what the message must name
};

class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {};

TEST_P(SceneLoaderErrors, RefuseTheSceneWithAMessageNamingFileObjectAndField) {
    const BadScene& bad = GetParam();
    DataFolder data;
    data.scene("Broken", std::string(R"({"objects":)") + bad.objects + "}");
    data.objectTemplate("Good", R"({"name":"Good"})");
    engine::ComponentRegistry registry;
    registry.add<Probe>();
    engine::SceneLibrary library(data.scenes(), data.templates(), registry);
    try {
        library.scene("Broken");
        FAIL() << bad.what << ": was accepted";
    } catch (const engine::LoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find(bad.messagePart), std::string::npos) << bad.what << ": " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SceneLoaderErrors,
    ::testing::Values(
        BadScene{"unknown object key", R"([{"name":"A","colour":1}])", "colour"},
        BadScene{"object without a name", R"([{"tag":"X"}])", "name"},
        BadScene{"unknown component", R"([{"name":"A","components":[{"type":"Nope"}]}])", "Nope"},
        BadScene{"unknown field", R"([{"name":"A","components":[{"type":"Probe","fields":{"nope":1}}]}])",
                 "\"A\", field \"Probe.nope\""},
        BadScene{"float given a string", R"([{"name":"A","components":[{"type":"Probe","fields":{"speed":"fast"}}]}])",
                 "Probe.speed"},
        BadScene{"int given a fraction", R"([{"name":"A","components":[{"type":"Probe","fields":{"count":1.5}}]}])",
                 "Probe.count"},
        BadScene{"int outside 32 bits",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"count":2147483648}}]}])", "32 bits"},
        BadScene{"reference to nothing",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"target":"Ghost"}}]}])", "Ghost"},
        BadScene{"component reference to an object without it",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"peer":"B"}}]},{"name":"B"}])", "no Probe"},
        BadScene{"ambiguous reference",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"target":"B"}}]},{"name":"B"},{"name":"B"}])",
                 "more than one"},
        BadScene{"unknown template",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"prefab":"Missing"}}]}])", "Missing"},
        BadScene{"button with an unknown handler",
                 R"([{"name":"A","components":[{"type":"Probe"}]},
                     {"name":"B","button":{"onClick":[{"target":"A.Probe","handler":"Fly"}]}}])",
                 "Fly"},
        BadScene{"a kept child", R"([{"name":"A","children":[{"name":"B","keepAcrossLoads":true}]}])",
                 "only a root"},
        BadScene{"vector of the wrong length", R"([{"name":"A","position":[1,2]}])", "position"},
        BadScene{"bad material key", R"([{"name":"A","mesh":{"material":{"shine":1}}}])", "shine"}));

TEST(SceneLoader, AcceptsEveryKindOfFieldValue) {
    DataFolder data;
    data.objectTemplate("Good", R"({"name":"Good"})");
    data.scene("Full", R"({"objects":[{"name":"A","components":[{"type":"Probe","fields":{
        "speed":2.5,"count":-3,"flag":true,"label":"hi","target":"B","peer":"A","prefab":"Good",
        "sprite":"stage_1","sprites":["stage_locked","stage_1"],"clip":"sfx_hit",
        "material":{"color":[1,0,0,0.5],"transparent":true}}}]},{"name":"B"}]})");
    engine::ComponentRegistry registry;
    registry.add<Probe>();
    engine::SceneLibrary library(data.scenes(), data.templates(), registry);
    EXPECT_NO_THROW(library.scene("Full"));
}

// Every shipped scene and template must load with the game's own components.
TEST(ShippedData, EveryFileUnderDataLoads) {
    engine::ComponentRegistry registry;
    game::registerGameComponents(registry);
    const std::filesystem::path data = GAPWING_SOURCE_DATA_DIR;
    engine::SceneLibrary library(data / "scenes", data / "templates", registry);
    for (const std::string& name : library.templateNames()) {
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
}  // namespace enginetest
