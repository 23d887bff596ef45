/*
 * Converts between JSON values and the fields a component has described. Both directions visit the
 * field's variant, with FieldReader or FieldWriter picking the overload for its pointer type, so
 * the value is read from or written to the component's own member. Names of objects, components
 * and templates go through the caller's resolver on the way in and come back out as plain names.
 * Values that do not fit are reported by throwing FieldError.
 */
#include "engine/FieldValues.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

namespace {

using nlohmann::json;

float readFloat(const json& value) {
    if (!value.is_number()) {
        throw FieldError("expected a number");
    }
    const double number = value.get<double>();
    // Checked while still a double, because casting a value beyond the float range is undefined.
    // 1e39 is refused here, while 0.1 passes and is rounded to the nearest float.
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
        throw FieldError("number out of range");
    }
    return static_cast<float>(number);
}

int readInt(const json& value) {
    // A number written with a point, such as 3.0, counts as floating point in the JSON library and
    // is refused.
    if (!value.is_number_integer()) {
        throw FieldError("expected an integer");
    }
    // Unsigned values get their own check: 18446744073709551615 fetched as a signed 64-bit integer
    // would turn into -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            throw FieldError("integer outside 32 bits");
        }
        return static_cast<int>(value.get<std::uint64_t>());
    }
    const std::int64_t number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        throw FieldError("integer outside 32 bits");
    }
    return static_cast<int>(number);
}

// The reference points into `value`, so it lives no longer than that JSON value does.
const std::string& readString(const json& value) {
    if (!value.is_string()) {
        throw FieldError("expected a string");
    }
    return value.get_ref<const std::string&>();
}

// A component is named by the object it sits on, which is the name FieldResolver::component()
// expects. An empty reference gives an empty string.
std::string objectName(const RefBase& ref) {
    const Object* target = ref.getObject();
    if (target == nullptr) {
        return {};
    }
    if (const auto* object = dynamic_cast<const GameObject*>(target)) {
        return object->name();
    }
    if (const auto* component = dynamic_cast<const Component*>(target)) {
        return component->gameObject().name();
    }
    return {};
}

// An object whose name is empty also comes out as null, the same as an empty reference.
json nameOrNull(const RefBase& ref) {
    const std::string name = objectName(ref);
    return name.empty() ? json(nullptr) : json(name);
}

template <int N>
glm::vec<N, float> readVector(const json& value) {
    // The length must match exactly: [1, 2, 3] is refused for a vec2 instead of losing its last
    // number.
    if (!value.is_array() || value.size() != N) {
        throw FieldError("expected an array of " + std::to_string(N) + " numbers");
    }
    glm::vec<N, float> result{};
    for (int index = 0; index < N; ++index) {
        result[index] = readFloat(value[static_cast<std::size_t>(index)]);
    }
    return result;
}

// One overload for each alternative of Field::Target. A new alternative without an overload here
// and in FieldWriter fails to compile at std::visit.
struct FieldReader {
    const json& value;
    FieldResolver& resolver;

    // The value is parsed before the assignment, so a FieldError leaves the old number in place.
    void operator()(float* target) const { *target = readFloat(value); }
    void operator()(int* target) const { *target = readInt(value); }
    void operator()(bool* target) const {
        if (!value.is_boolean()) {
            throw FieldError("expected true or false");
        }
        *target = value.get<bool>();
    }
    void operator()(std::string* target) const { *target = readString(value); }
    void operator()(Ref<GameObject>* target) const {
        *target = value.is_null() ? Ref<GameObject>() : Ref<GameObject>(resolver.object(readString(value)));
    }
    void operator()(const ComponentRefField& target) const {
        if (value.is_null()) {
            target.ref->reset();
            return;
        }
        // The name picks the object and typeName picks the component on it, so the scene writes
        // just the object's name.
        target.ref->assign(resolver.component(readString(value), target.typeName));
    }
    void operator()(Template* target) const {
        *target = value.is_null() ? Template{} : resolver.objectTemplate(readString(value));
    }
    // Null and "" both mean no name here, and FieldWriter gives both back as "".
    void operator()(SpriteId* target) const { *target = SpriteId{value.is_null() ? "" : readString(value)}; }
    void operator()(std::vector<SpriteId>* target) const {
        if (!value.is_array()) {
            throw FieldError("expected an array of sprite names");
        }
        // The array replaces the former list instead of adding to it, so an empty array empties
        // the field.
        target->clear();
        for (const json& item : value) {
            target->push_back(SpriteId{item.is_null() ? "" : readString(item)});
        }
    }
    void operator()(ClipId* target) const { *target = ClipId{value.is_null() ? "" : readString(value)}; }
    void operator()(Material* target) const { *target = readMaterial(value); }
    void operator()(glm::vec2* target) const { *target = readVec2(value); }
};

struct FieldWriter {
    // JSON keeps the number as a double, so 0.1f shows up as 0.10000000149011612.
    json operator()(const float* target) const { return *target; }
    json operator()(const int* target) const { return *target; }
    json operator()(const bool* target) const { return *target; }
    json operator()(const std::string* target) const { return *target; }
    json operator()(const Ref<GameObject>* target) const { return nameOrNull(*target); }
    json operator()(const ComponentRefField& target) const { return nameOrNull(*target.ref); }
    // The template's spec decides, not its name: without a spec the result is null even if a name
    // is set.
    json operator()(const Template* target) const { return *target ? json(target->name) : json(nullptr); }
    json operator()(const SpriteId* target) const { return target->name; }
    json operator()(const std::vector<SpriteId>* target) const {
        json names = json::array();
        for (const SpriteId& sprite : *target) {
            names.push_back(sprite.name);
        }
        return names;
    }
    json operator()(const ClipId* target) const { return target->name; }
    json operator()(const Material* target) const { return writeMaterial(*target); }
    json operator()(const glm::vec2* target) const { return json::array({target->x, target->y}); }
};

}  // namespace

void readField(const Field& field, const json& value, FieldResolver& resolver) {
    std::visit(FieldReader{value, resolver}, field.target);
}

json writeField(const Field& field) { return std::visit(FieldWriter{}, field.target); }

glm::vec2 readVec2(const json& value) { return readVector<2>(value); }
glm::vec3 readVec3(const json& value) { return readVector<3>(value); }
glm::vec4 readVec4(const json& value) { return readVector<4>(value); }

Material readMaterial(const json& value) {
    if (!value.is_object()) {
        throw FieldError("expected a material object");
    }
    // Starts from the defaults, not from the field's present material. A key left out therefore
    // gets its default value, and {} gives a default Material.
    Material material;
    for (const auto& [key, item] : value.items()) {
        if (key == "color") {
            material.color = readVec4(item);
        } else if (key == "emission") {
            material.emission = readVec3(item);
        } else if (key == "transparent") {
            if (!item.is_boolean()) {
                throw FieldError("transparent: expected true or false");
            }
            material.transparent = item.get<bool>();
        } else {
            // Refusing unknown keys makes a misspelt one an error instead of a setting that
            // silently has no effect.
            throw FieldError("unknown material key \"" + key + "\"");
        }
    }
    return material;
}

json writeMaterial(const Material& material) {
    const auto& c = material.color;
    const auto& e = material.emission;
    // The keys and the order of the numbers match readMaterial(), so its result can be read back.
    // The inner lists become arrays because they hold plain numbers, while the outer list of key
    // and value pairs becomes an object.
    return json{{"color", {c.r, c.g, c.b, c.a}}, {"emission", {e.r, e.g, e.b}}, {"transparent", material.transparent}};
}

}  // namespace engine
