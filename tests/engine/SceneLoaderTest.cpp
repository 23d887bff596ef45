/*
 * Feeds scene files to a SceneLibrary and checks which it refuses and how it says so. Each row of
 * the table is wrapped into a scene named "Broken", and loading it must throw a LoadError whose
 * message names the file and the detail at fault. Probe is the one component type registered
 * there, so any other type in a row counts as unknown. Two further tests show the other side: a
 * scene that uses many kinds of field value loads, and names that cannot be file names are simply
 * not found.
 */
#include <gtest/gtest.h>
#include <cctype>
#include <ostream>
#include <string>

#include "EngineFixture.h"
#include "assets/Assets.h"
#include "engine/PrintableText.h"

namespace enginetest {
namespace {

// The text in "what" serves twice: it explains a failure and, with its punctuation replaced,
// becomes the name of the test. Two rows must therefore not differ in punctuation alone. "objects"
// is pasted into the file as it stands, so it may be broken JSON on purpose.
struct BadScene {
    std::string what;
    std::string objects;      // the scene's "objects" array
    std::string messagePart;  // what the message must name
};

// Googletest looks for this operator in the namespace of the type when it prints a parameter.
// Without it a failing row would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const BadScene& bad) { return out << bad.what; }

// The lookups are given by position, in the order mesh, sprite, clip.
engine::AssetNames gameAssets() { return {assets::hasMesh, assets::hasSprite, assets::hasClip}; }

// A count of zero gives an empty string.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int index = 0; index < times; ++index) {
        text += piece;
    }
    return text;
}

// An object whose children are nested `depth` levels deep.
std::string nestedChildren(int depth) {
    // For a depth of 2 this gives [{"name":"A","children":[{"name":"A","children":[]}]}]: the
    // openers come first, then as many closers, and the innermost list is empty.
    return "[" + repeated(R"({"name":"A","children":[)", depth) + repeated("]}", depth) + "]";
}

// A field value inside `depth` arrays.
std::string nestedField(int depth) {
    // For a depth of 2 the field reads "speed":[[]]. An array is also the wrong type for speed,
    // but the row expects the message about nesting, so the depth has to be noticed before the
    // type.
    return R"([{"name":"A","components":[{"type":"Probe","fields":{"speed":)" + repeated("[", depth) +
           repeated("]", depth) + "}}]}]";
}

class SceneLoaderErrors : public ::testing::TestWithParam<BadScene> {};

// Runs once for each row. The files are written and Probe is registered before the library is
// asked for the scene.
TEST_P(SceneLoaderErrors, RefuseTheSceneWithAMessageNamingFileObjectAndField) {
    const BadScene& bad = GetParam();
    DataFolder data;
    data.scene("Broken", std::string(R"({"objects":)") + bad.objects + "}");
    // This template carries no components, which the row asking it for a Probe relies on. It also
    // has to exist for the row with a zero byte: a name cut short at that byte would find "Good"
    // and be accepted.
    data.objectTemplate("Good", R"({"name":"Good"})");
    engine::ComponentRegistry registry;
    registry.add<Probe>();
    engine::SceneLibrary library(data.scenes(), data.templates(), registry, gameAssets());
    // Only a LoadError counts as a proper refusal. An exception of another type, such as one from
    // the file system, passes this handler and fails the test.
    try {
        library.scene("Broken");
        FAIL() << bad.what << ": was accepted";
    } catch (const engine::LoadError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find(bad.messagePart), std::string::npos) << bad.what << ": " << message;
        // The message must already be in the form that printable gives, so escaping it again
        // changes nothing. A raw escape byte from an object's name would come out as \x1b and make
        // the two differ.
        EXPECT_EQ(engine::printable(message), message) << "no raw control or non-UTF-8 bytes: " << message;
    }
}

// The numbers are picked by the type that fails to hold them. 2147483648 is one more than the
// largest signed 32-bit int; 1e39 is above the largest float, about 3.4e38, but fits a double, so
// it gets as far as the range check; 1e999 fits neither and is reported as invalid JSON. Where a
// row expects a longer message, it fixes the object and field named as well as the reason.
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
        BadScene{"template that lacks the component its field asks for",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"probeCopy":"Good"}}]}])",
                 "\"A\", field \"Probe.probeCopy\": template \"Good\" carries no Probe"},
        BadScene{"unknown template",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"prefab":"Missing"}}]}])", "Missing"},
        BadScene{"button with an unknown handler",
                 R"([{"name":"A","components":[{"type":"Probe"}]},
                     {"name":"B","button":{"onClick":[{"target":"A.Probe","handler":"Fly"}]}}])",
                 "Fly"},
        BadScene{"a kept child", R"([{"name":"A","children":[{"name":"B","keepAcrossLoads":true}]}])",
                 "only a root"},
        BadScene{"vector of the wrong length", R"([{"name":"A","position":[1,2]}])", "position"},
        BadScene{"bad material key", R"([{"name":"A","mesh":{"material":{"shine":1}}}])", "shine"},
        // Numbers beyond a double are refused where the file is read.
        BadScene{"position beyond a double", R"([{"name":"A","position":[1e999,0,0]}])", "not valid JSON"},
        BadScene{"field beyond a double",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"speed":9E977}}]}])", "not valid JSON"},
        // Numbers a double holds but a float does not.
        BadScene{"font size beyond a float", R"([{"name":"A","text":{"fontSize":1e300}}])", "text.fontSize"},
        BadScene{"slider beyond a float", R"([{"name":"A","slider":{"max":-1e300}}])", "out of range"},
        BadScene{"camera beyond a float", R"([{"name":"A","camera":{"fieldOfView":1e39}}])", "out of range"},
        BadScene{"volume beyond a float", R"([{"name":"A","audio":[{"volume":1e300}]}])", "audio.volume"},
        // A button aimed at a component type that exists only in the file.
        BadScene{"button aimed at an unregistered type the target carries",
                 R"([{"name":"B","button":{"onClick":[{"target":"A.Ghost","handler":"Fly"}]}},
                     {"name":"A","components":[{"type":"Ghost"}]}])",
                 "unknown component type \"Ghost\""},
        // Nesting is refused before anything walks it.
        BadScene{"children 10000 deep", nestedChildren(10000), "nested deeper than"},
        BadScene{"field 100000 deep", nestedField(100000), "nested deeper than"},
        // Asset names are checked like every other name.
        BadScene{"unknown mesh", R"([{"name":"A","mesh":{"mesh":"teapot"}}])", "unknown mesh \"teapot\""},
        BadScene{"unknown sprite", R"([{"name":"A","image":{"sprite":"mona"}}])", "unknown sprite \"mona\""},
        BadScene{"unknown clip", R"([{"name":"A","audio":[{"clip":"boom"}]}])", "unknown clip \"boom\""},
        // Found by fuzz_scene_run: a name too long for a file name made the
        // file system throw out of the loader.
        BadScene{"template name longer than a file name",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"prefab":")" + std::string(300, 'x') + R"("}}]}])",
                 "no template named"},
        BadScene{"template name with a zero byte",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"prefab":"Good\u0000"}}]}])",
                 "no template named \"Good\\x00\""},
        BadScene{"unknown sprite in a field",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"sprites":["stage_1","mona"]}}]}])",
                 "Probe.sprites"},
        BadScene{"unknown clip in a field",
                 R"([{"name":"A","components":[{"type":"Probe","fields":{"clip":"boom"}}]}])", "unknown clip"},
        // Names that quote control or stray bytes come back escaped.
        BadScene{"control bytes in a name", "[{\"name\":\"A\\u001b[2J\",\"colour\":1}]", "A\\x1b[2J"},
        BadScene{"stray byte in the text", "[{\"name\":\"A\"}, \xff]", "not valid JSON"},
        BadScene{"reactsTo not a list", R"([{"name":"A","collider":{"reactsTo":"Enemy"}}])", "collider.reactsTo"},
        BadScene{"reactsTo with a number", R"([{"name":"A","collider":{"reactsTo":["Enemy",3]}}])",
                 "collider.reactsTo"}),
    [](const ::testing::TestParamInfo<BadScene>& info) {
        // Googletest allows only letters, digits and underscores in the name of a parameterised
        // test, so "a kept child" becomes "a_kept_child".
        std::string name;
        for (const char character : info.param.what) {
            // isalnum is undefined for negative values other than EOF, and a plain char can be
            // negative, hence the cast.
            name += std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        }
        return name;
    });

TEST(SceneLoader, AcceptsEveryKindOfFieldValue) {
    DataFolder data;
    data.objectTemplate("Good", R"({"name":"Good"})");
    // The field probeCopy asks for a template with a Probe on it, so this one has the component;
    // the field prefab is content with the bare "Good".
    data.objectTemplate("ProbeCopy", R"({"name":"Copy","components":[{"type":"Probe"}]})");
    // The target "B" stands later in the list than the object that refers to it, and peer names
    // the object's own Probe, so both forward and self references must resolve. The sprite and
    // clip names are looked up in the game's assets: renaming one of those assets breaks this
    // test.
    data.scene("Full", R"({"objects":[{"name":"A","components":[{"type":"Probe","fields":{
        "speed":2.5,"count":-3,"flag":true,"label":"hi","target":"B","peer":"A","prefab":"Good","probeCopy":"ProbeCopy",
        "sprite":"stage_1","sprites":["stage_locked","stage_1"],"clip":"sfx_hit",
        "material":{"color":[1,0,0,0.5],"transparent":true}}}]},{"name":"B"}]})");
    engine::ComponentRegistry registry;
    registry.add<Probe>();
    engine::SceneLibrary library(data.scenes(), data.templates(), registry, gameAssets());
    EXPECT_NO_THROW(library.scene("Full"));
}

TEST(SceneLoader, ASceneNameThatIsNoFileNameIsNotThere) {
    DataFolder data;
    data.scene("Good", R"({"objects":[]})");
    engine::ComponentRegistry registry;
    engine::SceneLibrary library(data.scenes(), data.templates(), registry);
    // The explicit length 5 keeps the zero byte in the name; without it the string would end at
    // "Good" and be found. The other names are too long, a path instead of a name, and empty.
    for (const std::string& name : {std::string(300, 'x'), std::string("Good\0", 5), std::string("../scenes/Good"),
                                    std::string()}) {
        // Asking whether such a scene exists must answer no without throwing, while asking for the
        // scene itself is an error.
        EXPECT_FALSE(library.hasScene(name));
        EXPECT_THROW(library.scene(name), engine::LoadError);
    }
    // The plain name is found, so the refusals above come from the names and not from an empty
    // folder.
    EXPECT_TRUE(library.hasScene("Good"));
}

}  // namespace
}  // namespace enginetest
