#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

/// The component types scene files may name, each with its factory, and the
/// game's program-wide values that start afresh in every new world.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    /// Registers each type under its kTypeName.
    template <class... Types>
    void add() {
        (add(Types::kTypeName, [] { return std::make_unique<Types>(); }), ...);
    }
    void add(std::string_view typeName, Factory factory);
    /// A new component of that type, or nullptr for an unknown name.
    std::unique_ptr<Component> create(std::string_view typeName) const;
    bool has(std::string_view typeName) const;

    /// `reset` runs whenever a world is created with these types, so a value
    /// shared by the whole program (class-wide) does not carry over from an
    /// earlier world.
    void onNewWorld(std::function<void()> reset);
    void startNewWorld() const;
    /// `value` is shared by the whole program: it starts at `initial` in
    /// every new world, and keepProgramValues() takes it along.
    template <class T>
    void programWide(T& value, T initial) {
        onNewWorld([&value, initial] { value = initial; });
        keepers_.push_back([&value] { return std::function<void()>([&value, kept = value] { value = kept; }); });
    }
    /// The program-wide values as they are now; calling the result puts
    /// them back, so that a host that makes and steps a second world for a
    /// while (a replay being watched) returns to the first one as it was.
    std::function<void()> keepProgramValues() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::function<void()>> newWorldResets_;
    std::vector<std::function<std::function<void()>()>> keepers_;
};

}  // namespace engine
