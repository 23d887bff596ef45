#include "engine/SceneOnBase.h"

#include <vector>

#include "engine/LoadError.h"

namespace engine {

namespace {

using nlohmann::json;

// An object of the tree by name, with the list that holds it.
struct Found {
    json* list = nullptr;
    std::size_t index = 0;
    int count = 0;
};

void findObject(json& list, std::string_view name, Found& found) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        json& object = list[index];
        if (object.value("name", std::string()) == name) {
            if (found.count++ == 0) {
                found.list = &list;
                found.index = index;
            }
        }
        if (object.contains("children") && object["children"].is_array()) {
            findObject(object["children"], name, found);
        }
    }
}

// The one object of the base so named; a change to a name the base lacks,
// or has twice, is refused rather than guessed at.
std::pair<json*, std::size_t> baseObject(json& objects, const std::string& name, const LoadPlace& place,
                                         std::string_view baseName, std::string_view field) {
    Found found;
    findObject(objects, name, found);
    if (found.count == 0) {
        place.fail(field, "the base scene \"" + std::string(baseName) + "\" has no object named \"" + name + "\"");
    }
    if (found.count > 1) {
        place.fail(field, "the base scene \"" + std::string(baseName) + "\" has more than one object named \"" +
                              name + "\"");
    }
    return {found.list, found.index};
}

// JSON objects merge key by key; any other value replaces the base's.
void mergeValue(json& target, const json& change) {
    if (!target.is_object() || !change.is_object()) {
        target = change;
        return;
    }
    for (const auto& [key, value] : change.items()) {
        mergeValue(target[key], value);
    }
}

// "components" given as an object changes fields of components the base's
// object carries, keyed by type; given as a list it replaces them all.
void changeComponents(json& object, const json& change, const LoadPlace& place) {
    if (!change.is_object()) {
        object["components"] = change;
        return;
    }
    for (const auto& [type, fields] : change.items()) {
        const std::string field = "components." + type;
        if (!fields.is_object()) {
            place.fail(field, "expected an object of fields");
        }
        json* component = nullptr;
        if (object.contains("components") && object["components"].is_array()) {
            for (json& candidate : object["components"]) {
                if (candidate.is_object() && candidate.value("type", std::string()) == type) {
                    if (component != nullptr) {
                        place.fail(field, "the base's object carries more than one " + type);
                    }
                    component = &candidate;
                }
            }
        }
        if (component == nullptr) {
            place.fail(field, "the base's object carries no " + type);
        }
        // Each named field is replaced whole: a field's value is one value.
        for (const auto& [name, value] : fields.items()) {
            (*component)["fields"][name] = value;
        }
    }
}

void changeObject(json& object, const json& change, const LoadPlace& place) {
    if (!change.is_object()) {
        place.fail("", "a change must be an object");
    }
    for (const auto& [key, value] : change.items()) {
        if (key == "name") {
            place.fail("name", "a change cannot rename an object: references to it would break");
        }
        if (key == "components") {
            changeComponents(object, value, place);
        } else {
            mergeValue(object[key], value);
        }
    }
}

void applyChanges(json& objects, const json& changes, const std::string& file, std::string_view baseName) {
    const LoadPlace place{file, {}};
    if (!changes.is_object()) {
        place.fail("change", "expected an object keyed by object name");
    }
    for (const auto& [name, change] : changes.items()) {
        const auto [list, index] = baseObject(objects, name, place, baseName, "change");
        changeObject((*list)[index], change, LoadPlace{file, name});
    }
}

// Each insert puts its objects right after a named object, in the same list,
// so they are made and stepped in that place.
void applyInserts(json& objects, const json& inserts, const std::string& file, std::string_view baseName) {
    const LoadPlace place{file, {}};
    if (!inserts.is_array()) {
        place.fail("insert", "expected an array of {\"after\": NAME, \"objects\": [...]}");
    }
    for (const json& insert : inserts) {
        if (!insert.is_object() || insert.size() != 2 || !insert.contains("after") || !insert.contains("objects") ||
            !insert["after"].is_string() || !insert["objects"].is_array()) {
            place.fail("insert", "expected {\"after\": NAME, \"objects\": [...]}");
        }
        const auto [list, index] = baseObject(objects, insert["after"].get<std::string>(), place, baseName,
                                              "insert.after");
        const json& added = insert["objects"];
        list->insert(list->begin() + static_cast<std::ptrdiff_t>(index) + 1, added.begin(), added.end());
    }
}

}  // namespace

json objectsOnBase(json baseObjects, const json& scene, const std::string& file, std::string_view baseName) {
    if (scene.contains("change")) {
        applyChanges(baseObjects, scene["change"], file, baseName);
    }
    if (scene.contains("insert")) {
        applyInserts(baseObjects, scene["insert"], file, baseName);
    }
    return baseObjects;
}

}  // namespace engine
