/*
 * Turns a --watch text into a checked Watch, then reads the watched value from the world as often
 * as asked. Parsing splits the text on dots, tries the two fixed tables and falls back to a field
 * of a registered component. Reading finds the object by name at each call, so a Watch holds no
 * pointer into the world and stays usable when objects come and go or scenes change.
 */
#include "sim/Watch.h"

#include <array>
#include <memory>
#include <utility>

#include "engine/FieldAccess.h"
#include "engine/FieldValues.h"
#include "engine/GameObject.h"
#include "engine/PrintableText.h"

namespace sim {

namespace {

struct NamedKind {
    std::string_view name;
    Watch::Kind kind;
};

// OBJECT.name
constexpr std::array kObjectParts{
    NamedKind{"position", Watch::Kind::Position}, NamedKind{"rotation", Watch::Kind::Rotation},
    NamedKind{"scale", Watch::Kind::Scale},       NamedKind{"active", Watch::Kind::Active},
    NamedKind{"tag", Watch::Kind::Tag},
};

// The second piece of the text is matched with `part` and the third with `field`; each part offers
// a single field.
struct EnginePart {
    std::string_view part;
    std::string_view field;
    Watch::Kind kind;
};

// OBJECT.part.field
constexpr std::array kEngineParts{
    EnginePart{"Text", "text", Watch::Kind::Text},
    EnginePart{"Image", "sprite", Watch::Kind::Sprite},
    EnginePart{"Button", "interactable", Watch::Kind::Interactable},
    EnginePart{"Slider", "value", Watch::Kind::SliderValue},
    EnginePart{"BoxCollider", "enabled", Watch::Kind::ColliderEnabled},
    EnginePart{"AudioSource", "playing", Watch::Kind::AudioPlaying},
};

// Empty pieces are kept so that the caller can reject them: "A..tag" gives "A", "" and "tag", and
// an empty text gives one empty piece.
std::vector<std::string> splitOnDots(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        // When no dot is left, `dot - start` is a very large unsigned count, and substr stops at
        // the end of the text.
        pieces.push_back(text.substr(start, dot - start));
        if (dot == std::string::npos) {
            return pieces;
        }
        start = dot + 1;
    }
}

// Built from the table, so the error message follows when an entry is added.
std::string knownObjectParts() {
    std::string names;
    for (const NamedKind& part : kObjectParts) {
        names += (names.empty() ? "" : ", ") + std::string(part.name);
    }
    return names;
}

WatchParse failure(const std::string& text, const std::string& why) {
    return {std::nullopt, engine::printable("--watch " + text + ": " + why)};
}

WatchParse parseComponentField(Watch watch, const engine::ComponentRegistry& components) {
    // A throwaway instance is made just to ask which fields the type lists; it is freed on return.
    const std::unique_ptr<engine::Component> probe = components.create(watch.componentType);
    if (probe == nullptr) {
        return failure(watch.text, "no component type \"" + watch.componentType + "\"");
    }
    if (engine::FieldAccess(*probe).field(watch.fieldName) == nullptr) {
        return failure(watch.text, watch.componentType + " has no field \"" + watch.fieldName + "\"");
    }
    return {std::move(watch), {}};
}

}  // namespace

WatchParse parseWatch(const std::string& text, const engine::ComponentRegistry& components) {
    const std::vector<std::string> pieces = splitOnDots(text);
    for (const std::string& piece : pieces) {
        if (piece.empty()) {
            return failure(text, "expected OBJECT.part or OBJECT.Component.field");
        }
    }
    Watch watch;
    watch.text = text;
    watch.objectName = pieces.front();
    // The number of pieces picks the form, so an object whose name holds a dot cannot be watched:
    // "A.b.tag" is read as field `tag` of component `b` on object `A`.
    if (pieces.size() == 2) {
        for (const NamedKind& part : kObjectParts) {
            if (pieces[1] == part.name) {
                watch.kind = part.kind;
                return {std::move(watch), {}};
            }
        }
        return failure(text, "an object's own parts are " + knownObjectParts());
    }
    if (pieces.size() != 3) {
        return failure(text, "expected OBJECT.part or OBJECT.Component.field");
    }
    for (const EnginePart& part : kEngineParts) {
        // The table comes before the registry, so a registered component with one of these names
        // cannot be reached. A known part with another field fails at once: "Bar.Slider.max" is
        // told that the watchable field of Slider is value.
        if (pieces[1] == part.part) {
            if (pieces[2] != part.field) {
                return failure(text, "the watchable field of " + std::string(part.part) + " is " +
                                         std::string(part.field));
            }
            watch.kind = part.kind;
            return {std::move(watch), {}};
        }
    }
    watch.kind = Watch::Kind::ComponentField;
    watch.componentType = pieces[1];
    watch.fieldName = pieces[2];
    return parseComponentField(std::move(watch), components);
}

namespace {

// The full scan runs only when find returns nothing. When several objects share the name, the one
// being read can change from frame to frame.
const engine::GameObject* findWatched(const std::string& name, const engine::World& world) {
    if (const engine::GameObject* active = world.find(name)) {
        return active;
    }
    for (const auto& object : world.objects()) {
        if (object->name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

Json nameOrNull(const std::string& name) { return name.empty() ? Json(nullptr) : Json(name); }

// Each source keeps its place in the array, with null for a silent one: if only the second of two
// plays a clip named "hit", the result is [null,"hit"]. A playing clip without a name gives null
// as well, and an object without sources gives [].
Json playingClips(const engine::GameObject& object) {
    Json clips = Json::array();
    for (const engine::AudioSource& source : object.audioSources()) {
        clips.push_back(source.isPlaying() ? nameOrNull(source.clip.name) : Json(nullptr));
    }
    return clips;
}

// Type and field are looked up again on the live object, because parsing checked them only on a
// separate instance.
Json componentField(const Watch& watch, const engine::GameObject& object) {
    engine::Component* component = object.getComponent(watch.componentType);
    if (component == nullptr) {
        return nullptr;
    }
    const engine::FieldAccess fields(*component);
    const engine::Field* field = fields.field(watch.fieldName);
    if (field == nullptr) {
        return nullptr;
    }
    // get_if yields a pointer to the stored float*, hence the two dereferences. Floats go through
    // jsonFloat; fields of other types are given in the form writeField produces.
    if (const auto* number = std::get_if<float*>(&field->target)) {
        return jsonFloat(**number);
    }
    return Json(engine::writeField(*field));
}

}  // namespace

Json readWatch(const Watch& watch, const engine::World& world) {
    const engine::GameObject* object = findWatched(watch.objectName, world);
    if (object == nullptr) {
        return nullptr;
    }
    // Position, rotation and scale are the local values, relative to the parent, so for a child
    // object the position can differ from the world position in the trace.
    const engine::Transform& placement = object->transform();
    switch (watch.kind) {
    case Watch::Kind::Position:
        return jsonVec3(placement.localPosition);
    case Watch::Kind::Rotation:
        return jsonEulerDegrees(placement.localRotation);
    case Watch::Kind::Scale:
        return jsonVec3(placement.localScale);
    case Watch::Kind::Active:
        // An object under an inactive parent reads as false here, even if it was not switched off
        // itself.
        return object->activeInHierarchy();
    case Watch::Kind::Tag:
        return object->tag();
    case Watch::Kind::Text:
        return object->text ? Json(object->text->text) : Json(nullptr);
    case Watch::Kind::Sprite:
        return object->image ? nameOrNull(object->image->sprite.name) : Json(nullptr);
    case Watch::Kind::Interactable:
        return object->button ? Json(object->button->interactable) : Json(nullptr);
    case Watch::Kind::SliderValue:
        return object->slider ? jsonFloat(object->slider->value) : Json(nullptr);
    case Watch::Kind::ColliderEnabled:
        return object->collider ? Json(object->collider->enabled) : Json(nullptr);
    case Watch::Kind::AudioPlaying:
        return playingClips(*object);
    case Watch::Kind::ComponentField:
        return componentField(watch, *object);
    }
    // Each Kind returns above; this line covers a value outside the enum. A new Kind needs its own
    // case, or it reads as null.
    return nullptr;
}

Json readWatches(const std::vector<Watch>& watches, const engine::World& world) {
    Json values = Json::object();
    for (const Watch& watch : watches) {
        // The text is the key, so a text listed twice would leave one entry.
        values[watch.text] = readWatch(watch, world);
    }
    return values;
}

}  // namespace sim
