#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace autopilot {

/// A component's fields, read by name through describe(), so that the bot
/// needs no game header and keeps working whatever else the class offers.
class ComponentFields {
public:
    explicit ComponentFields(engine::Component& component) { component.describe(fields_); }

    template <class T>
    std::optional<T> get(std::string_view name) const {
        const engine::Field* field = fields_.findField(name);
        if (field == nullptr) {
            return std::nullopt;
        }
        if (const auto* value = std::get_if<T*>(&field->target)) {
            return **value;
        }
        return std::nullopt;
    }
    template <class T>
    T get(std::string_view name, T fallback) const {
        return get<T>(name).value_or(fallback);
    }

private:
    engine::Fields fields_;
};

}  // namespace autopilot
