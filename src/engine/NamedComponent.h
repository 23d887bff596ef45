#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "engine/Component.h"

namespace engine {

/// The text of a component's registered name, in a form a template takes.
template <std::size_t Size>
struct ComponentName {
    // Implicit, so a string literal can stand as the template argument.
    constexpr ComponentName(const char (&text)[Size]) { std::copy_n(text, Size, chars); }  // NOLINT
    constexpr std::string_view view() const { return {chars, Size - 1}; }

    char chars[Size] = {};
};

/// The base of a component whose scene-file name is `Name`: it supplies
/// `kTypeName` (what the registry and component references read) and
/// typeName(), so each component states its name once, in its base clause.
/// `Base` is for a family of components that share behaviour in a class of
/// their own below Component.
template <ComponentName Name, class Base = Component>
class NamedComponent : public Base {
    static_assert(std::is_base_of_v<Component, Base>);

public:
    static constexpr std::string_view kTypeName = Name.view();
    std::string_view typeName() const override { return kTypeName; }
};

}  // namespace engine
