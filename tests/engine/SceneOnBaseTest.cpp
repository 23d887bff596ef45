/*
 * Covers scenes that stand on a base scene instead of listing their own objects. A scene file
 * names its base, "change" alters objects of the base by name, and "insert" puts new objects after
 * a named one; a base may itself stand on another. The first two tests load such scenes and
 * compare the merged SceneSpec with what base and scene say together. The table then goes through
 * faults in base, change and insert, and checks that the message points to the place where the
 * fault was written.
 */
#include <gtest/gtest.h>
#include <cctype>
#include <ostream>
#include <string>

#include "EngineFixture.h"

namespace enginetest {
namespace {

// A base with a nested tree, a component with fields and a mesh whose
// material has more than one key, so that a change can be seen to keep
// what it does not name.
constexpr const char* kBase = R"({"objects":[
    {"name":"Camera","camera":{"fieldOfView":40,"clearColor":[0,0,0,1]}},
    {"name":"Craft","mesh":{"mesh":"craft","material":{"color":[1,1,1,1],"emission":[0.1,0.2,0.3]}},
     "components":[{"type":"Probe","fields":{"speed":5,"count":2,"label":"base"}}]},
    {"name":"Panel","children":[{"name":"Label","text":{"text":"PAUSED","fontSize":84}}]},
    {"name":"Last"}]})";

// Adds Probe to the caller's registry and builds the library on it. Callers declare the registry
// first, so it outlives the library.
engine::SceneLibrary libraryWith(const DataFolder& data, engine::ComponentRegistry& registry) {
    registry.add<Probe>();
    return engine::SceneLibrary(data.scenes(), data.templates(), registry);
}

// at() throws when the merged scene has too few objects, so a wrong merge fails the test instead
// of reading past the end. The reference points into the scene passed in.
const engine::ObjectSpec& objectAt(const engine::SceneSpec& scene, std::size_t index) {
    return scene.objects.at(index);
}

TEST(SceneOnBase, AChangeSetsWhatItNamesAndKeepsTheRest) {
    DataFolder data;
    data.baseScene("Common", kBase);
    // "Label" is a child of "Panel" but is named here without its parent, so the search for a name
    // has to go down the tree. The components are given as an object keyed by type, which alters
    // single fields; a list would replace them.
    data.scene("Stage", R"({"base":"Common","change":{
        "Camera":{"camera":{"clearColor":[0.5,0,0,1]}},
        "Craft":{"position":[1,2,3],"mesh":{"material":{"color":[0,1,0,1]}},
                 "components":{"Probe":{"speed":7}}},
        "Label":{"text":{"text":"WAIT"}}}})");
    engine::ComponentRegistry registry;
    engine::SceneLibrary library = libraryWith(data, registry);
    const engine::SceneSpec& scene = library.scene("Stage");

    // The four are the roots of the base; "Label" is counted under its parent. The check is an
    // ASSERT because the lines below index into the list.
    ASSERT_EQ(scene.objects.size(), 4u);
    EXPECT_EQ(objectAt(scene, 0).camera->clearColor, glm::vec4(0.5f, 0, 0, 1));
    EXPECT_EQ(objectAt(scene, 0).camera->fieldOfView, 40.0f);
    const engine::ObjectSpec& craft = objectAt(scene, 1);
    EXPECT_EQ(craft.position, glm::vec3(1, 2, 3));
    EXPECT_EQ(craft.meshRenderer->material.color, glm::vec4(0, 1, 0, 1));
    // The change names only the colour of the material. That the emission is still there shows the
    // merge goes key by key inside nested objects rather than swapping the whole material.
    EXPECT_EQ(craft.meshRenderer->material.emission, glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(craft.meshRenderer->mesh, "craft");
    ASSERT_EQ(craft.components.size(), 1u);
    // The speed goes from 5 to 7, while count and label come from the base. The JSON objects are
    // compared by content, so the order of keys does not matter.
    EXPECT_EQ(craft.components[0].fields, nlohmann::json::parse(R"({"speed":7,"count":2,"label":"base"})"));
    const engine::ObjectSpec& label = objectAt(scene, 2).children.at(0);
    EXPECT_EQ(label.text->text, "WAIT");
    EXPECT_EQ(label.text->fontSize, 84.0f);
    // The merged scene carries the file of the scene asked for, not that of its base.
    EXPECT_EQ(scene.file, (data.scenes() / "Stage.json").string());
}

TEST(SceneOnBase, AListOfComponentsReplacesTheBasesAndInsertsKeepTheirPlace) {
    DataFolder data;
    data.baseScene("Common", kBase);
    // The base in the middle of a chain of three. Its list of components replaces the one in
    // "Common", so the Probe on "Craft" is left with count 9 alone, and speed 5 and label "base"
    // are gone.
    data.baseScene("Wide", R"({"base":"Common",
        "change":{"Craft":{"components":[{"type":"Probe","fields":{"count":9}}]}},
        "insert":[{"after":"Craft","objects":[{"name":"Guide1"},{"name":"Guide2"}]},
                  {"after":"Label","objects":[{"name":"Hint"}]}]})");
    data.scene("Stage", R"({"base":"Wide","change":{"Craft":{"components":{"Probe":{"label":"stage"}}}}})");
    engine::ComponentRegistry registry;
    engine::SceneLibrary library = libraryWith(data, registry);
    const engine::SceneSpec& scene = library.scene("Stage");

    std::vector<std::string> roots;
    for (const engine::ObjectSpec& object : scene.objects) {
        roots.push_back(object.name);
    }
    // The guides come right after "Craft" in the order they were listed, ahead of the objects that
    // followed it in the base.
    EXPECT_EQ(roots, (std::vector<std::string>{"Camera", "Craft", "Guide1", "Guide2", "Panel", "Last"}));
    // The two guides push "Panel" from index 2 to 4. "Hint" was inserted after "Label", so it
    // becomes its sibling inside the panel and does not show up among the roots.
    const engine::ObjectSpec& panel = objectAt(scene, 4);
    ASSERT_EQ(panel.children.size(), 2u);
    EXPECT_EQ(panel.children[1].name, "Hint");
    // Count 9 comes from "Wide" and the label from "Stage", which changed the replaced component.
    // A speed here would mean that fields of "Common" had leaked through the list.
    EXPECT_EQ(objectAt(scene, 1).components.at(0).fields, nlohmann::json::parse(R"({"count":9,"label":"stage"})"));
}

// Both expected parts are plain substrings of the message. Where the object or field says more
// than the file, the row puts that in "file" instead, as in object "Craft", field "name".
struct BadChange {
    std::string what;
    std::string base;         // the base file "Common"
    std::string scene;        // the scene file "Broken"
    std::string file;         // the file the message must name
    std::string messagePart;  // and what else it must name
};

std::ostream& operator<<(std::ostream& out, const BadChange& bad) { return out << bad.what; }

class SceneOnBaseErrors : public ::testing::TestWithParam<BadChange> {};

TEST_P(SceneOnBaseErrors, RefuseTheSceneWithAMessageNamingFileObjectAndField) {
    const BadChange& bad = GetParam();
    DataFolder data;
    data.baseScene("Common", bad.base);
    // This base names itself, so following bases must notice the circle instead of going round for
    // ever. The file is written for each row, but a single row stands on it.
    data.baseScene("Loop", R"({"base":"Loop"})");
    data.scene("Broken", bad.scene);
    engine::ComponentRegistry registry;
    engine::SceneLibrary library = libraryWith(data, registry);
    try {
        library.scene("Broken");
        FAIL() << bad.what << ": was accepted";
    } catch (const engine::LoadError& error) {
        const std::string message = error.what();
        // The two parts are looked for separately, so their order and the words between them are
        // free to change.
        EXPECT_NE(message.find(bad.file), std::string::npos) << bad.what << ": " << message;
        EXPECT_NE(message.find(bad.messagePart), std::string::npos) << bad.what << ": " << message;
    }
    // A refused scene is not kept: asking again gives the same refusal.
    EXPECT_THROW(library.scene("Broken"), engine::LoadError);
}

// Who is blamed matters as much as the reason: an unknown key inside the base is reported against
// bases/Common.json, while a bad change or insert is reported against the scene that holds it. An
// empty change to "Ghost" is still refused, because the name is looked up even when there is
// nothing to set. In the last row the insert adds a second "Craft" and a peer then refers to that
// name, so the reference has two objects to choose from.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneOnBaseErrors,
    ::testing::Values(
        BadChange{"no such base", kBase, R"({"base":"Nowhere"})", "Broken.json", "no base scene named \"Nowhere\""},
        BadChange{"base not a string", kBase, R"({"base":3})", "Broken.json", "field \"base\""},
        BadChange{"objects beside a base", kBase, R"({"base":"Common","objects":[]})", "Broken.json",
                  "field \"objects\": unknown key"},
        BadChange{"a base that stands on itself", kBase, R"({"base":"Loop"})", "Loop.json", "stands on itself"},
        BadChange{"a fault in the base is the base's", R"({"objects":[{"name":"A","colour":1}]})",
                  R"({"base":"Common"})", "bases/Common.json", "colour"},
        BadChange{"change to an object the base lacks", kBase, R"({"base":"Common","change":{"Ghost":{}}})",
                  "Broken.json", "has no object named \"Ghost\""},
        BadChange{"change to a name the base has twice", R"({"objects":[{"name":"A"},{"name":"A"}]})",
                  R"({"base":"Common","change":{"A":{"active":false}}})", "Broken.json", "more than one object"},
        BadChange{"change that is not an object", kBase, R"({"base":"Common","change":{"Craft":[1]}})",
                  "object \"Craft\"", "a change must be an object"},
        BadChange{"change that renames", kBase, R"({"base":"Common","change":{"Craft":{"name":"Ship"}}})",
                  "object \"Craft\", field \"name\"", "cannot rename"},
        BadChange{"change with an unknown key", kBase, R"({"base":"Common","change":{"Craft":{"colour":1}}})",
                  "Broken.json: object \"Craft\"", "colour"},
        BadChange{"change to a component the object lacks", kBase,
                  R"({"base":"Common","change":{"Camera":{"components":{"Probe":{"speed":1}}}}})",
                  "object \"Camera\", field \"components.Probe\"", "carries no Probe"},
        BadChange{"change to an unknown field", kBase,
                  R"({"base":"Common","change":{"Craft":{"components":{"Probe":{"sped":1}}}}})",
                  "object \"Craft\", field \"Probe.sped\"", "unknown field"},
        BadChange{"change giving a field the wrong type", kBase,
                  R"({"base":"Common","change":{"Craft":{"components":{"Probe":{"speed":"fast"}}}}})",
                  "Broken.json: object \"Craft\", field \"Probe.speed\"", "number"},
        BadChange{"fields that are not an object", kBase,
                  R"({"base":"Common","change":{"Craft":{"components":{"Probe":3}}}})",
                  "field \"components.Probe\"", "expected an object"},
        BadChange{"insert after an object the base lacks", kBase,
                  R"({"base":"Common","insert":[{"after":"Ghost","objects":[{"name":"B"}]}]})", "insert.after",
                  "\"Ghost\""},
        BadChange{"insert without objects", kBase, R"({"base":"Common","insert":[{"after":"Last"}]})",
                  "field \"insert\"", "expected {\"after\""},
        BadChange{"inserted object that is wrong", kBase,
                  R"({"base":"Common","insert":[{"after":"Last","objects":[{"name":"B","colour":1}]}]})",
                  "Broken.json: object \"B\"", "colour"},
        BadChange{"inserted name the base already has", kBase,
                  R"({"base":"Common","insert":[{"after":"Last","objects":[{"name":"Craft"}]}],
                      "change":{"Last":{"components":[{"type":"Probe","fields":{"peer":"Craft"}}]}}})",
                  "Broken.json", "more than one object is named \"Craft\"" }),
    [](const ::testing::TestParamInfo<BadChange>& info) {
        // Characters that are not letters or digits turn into underscores, as test names require:
        // "the base's" ends up as "the_base_s". Rows must still have different names after that.
        std::string name;
        for (const char character : info.param.what) {
            name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        }
        return name;
    });

}  // namespace
}  // namespace enginetest
