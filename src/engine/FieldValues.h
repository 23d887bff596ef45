#pragma once

#include <stdexcept>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include "engine/Fields.h"

namespace engine {

class Component;
class GameObject;

/// A field value that does not fit its field; the caller adds file and object.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns the names a scene writes into objects, components and templates.
/// While a file is only being checked, object() and component() may return
/// nullptr after checking that the name exists; they throw FieldError for a
/// name that does not.
class FieldResolver {
public:
    virtual ~FieldResolver() = default;
    virtual GameObject* object(std::string_view name) = 0;
    virtual Component* component(std::string_view objectName, std::string_view typeName) = 0;
    virtual Template objectTemplate(std::string_view name) = 0;
};

/// Sets the field from its JSON value; throws FieldError when the value has
/// the wrong type or names something that does not exist.
void readField(const Field& field, const nlohmann::json& value, FieldResolver& resolver);

/// The field's current value as JSON (references by object name, null when
/// empty), as the simulator's --watch prints it.
nlohmann::json writeField(const Field& field);

/// Parsers of the small value types scene files use; they throw FieldError.
glm::vec2 readVec2(const nlohmann::json& value);
glm::vec3 readVec3(const nlohmann::json& value);
glm::vec4 readVec4(const nlohmann::json& value);
Material readMaterial(const nlohmann::json& value);
nlohmann::json writeMaterial(const Material& material);

}  // namespace engine
