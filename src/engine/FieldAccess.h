#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

/// A component's described fields, looked up by name with their type. Code
/// that knows a field only by its scene name (the simulator's watches, the
/// autopilot, tests of private state) goes through here, so the names stay
/// those of describe() and a renamed or retyped field reads as missing.
class FieldAccess {
public:
    explicit FieldAccess(Component& component) { component.describe(fields_); }

    /// The field of that name, whatever its type; nullptr when there is none.
    const Field* field(std::string_view name) const { return fields_.findField(name); }

    /// The value of that name and type, or nullptr when there is no such
    /// field or it has another type.
    template <class T>
    T* find(std::string_view name) const {
        const Field* found = field(name);
        if (found == nullptr) {
            return nullptr;
        }
        T* const* target = std::get_if<T*>(&found->target);
        return target == nullptr ? nullptr : *target;
    }
    template <class T>
    std::optional<T> get(std::string_view name) const {
        const T* value = find<T>(name);
        return value == nullptr ? std::nullopt : std::optional<T>(*value);
    }
    template <class T>
    T get(std::string_view name, T fallback) const {
        return get<T>(name).value_or(fallback);
    }

    /// Points a reference field (to an object or to a component) at
    /// `target`, or empties it for nullptr. False when there is no reference
    /// field of that name.
    bool setRef(std::string_view name, const Object* target) const;

    const Fields& fields() const { return fields_; }

private:
    Fields fields_;
};

}  // namespace engine
