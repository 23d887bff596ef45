#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

/// The component types scene files may name, each with its factory.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void add() {
        add(T::kTypeName, [] { return std::make_unique<T>(); });
    }
    void add(std::string_view typeName, Factory factory);
    /// A new component of that type, or nullptr for an unknown name.
    std::unique_ptr<Component> create(std::string_view typeName) const;
    bool has(std::string_view typeName) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
