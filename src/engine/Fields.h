#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/AssetIds.h"
#include "engine/Handle.h"

namespace engine {

class Component;
class GameObject;
struct ObjectSpec;

/// The names of a comma-separated member list, split once while compiling,
/// so that describing a component does no text work. GAPWING_FIELDS makes it.
template <std::size_t Count>
class FieldNames {
public:
    consteval explicit FieldNames(std::string_view list) {
        for (std::string_view& name : names_) {
            const std::size_t comma = list.find(',');
            name = trimmed(list.substr(0, comma));
            if (name.empty()) {
                throw "every field listed for describe() has a name";  // stops the build
            }
            list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        }
    }
    constexpr std::string_view operator[](std::size_t index) const { return names_[index]; }

private:
    static constexpr bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static constexpr std::string_view trimmed(std::string_view text) {
        while (!text.empty() && isBlank(text.front())) {
            text.remove_prefix(1);
        }
        while (!text.empty() && isBlank(text.back())) {
            text.remove_suffix(1);
        }
        return text;
    }

    std::array<std::string_view, Count> names_{};
};

/// How many names a comma-separated member list holds.
consteval std::size_t countFieldNames(std::string_view list) {
    std::size_t count = 1;
    for (const char c : list) {
        count += c == ',' ? 1 : 0;
    }
    return count;
}

/// An object template: a parsed object tree from data/templates, copied by
/// World::instantiate. Empty when the scene set none.
struct Template {
    std::string name;
    std::shared_ptr<const ObjectSpec> spec;
    explicit operator bool() const { return spec != nullptr; }
};

/// A reference to a component of one type, as a field sees it.
struct ComponentRefField {
    std::string_view typeName;  // the registered name of the component type
    RefBase* ref = nullptr;
};

/// One configurable field of a component: its name and where it lives.
struct Field {
    using Target = std::variant<float*, int*, bool*, std::string*, Ref<GameObject>*, ComponentRefField,
                                Template*, SpriteId*, std::vector<SpriteId>*, ClipId*, Material*, glm::vec2*>;
    std::string_view name;
    Target target;
    /// For a template: the component its root must carry, or empty.
    std::string_view templateCarries;
};

/// A public handler that interface buttons may call.
struct Handler {
    std::string_view name;
    std::function<void(int)> call;  // handlers without an argument ignore it
};

/// The list of a component's configurable fields and button handlers. Every
/// component fills it once in describe(); the scene loader, template copies
/// and FieldAccess (the simulator's --watch, the autopilot, tests) all read
/// it, so names meet code only here.
class Fields {
public:
    // Room for the longest lists, so that describing a component allocates once.
    Fields() { fields_.reserve(kUsualMostFields); }

    void add(std::string_view name, float& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, int& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, bool& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, std::string& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, Ref<GameObject>& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, Template& value) { fields_.push_back({name, &value, {}}); }
    /// A template whose root must carry the component `typeName`; the scene
    /// loader refuses one that does not.
    void addTemplateCarrying(std::string_view name, Template& value, std::string_view typeName) {
        fields_.push_back({name, &value, typeName});
    }
    void add(std::string_view name, SpriteId& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, std::vector<SpriteId>& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, ClipId& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, Material& value) { fields_.push_back({name, &value, {}}); }
    void add(std::string_view name, glm::vec2& value) { fields_.push_back({name, &value, {}}); }
    /// A reference to a component of type C (found on the named object).
    template <class C>
    void add(std::string_view name, Ref<C>& value) {
        fields_.push_back({name, ComponentRefField{C::kTypeName, &value}, {}});
    }

    /// Adds each member under its name in `names`, in order. GAPWING_FIELDS
    /// writes that list.
    template <std::size_t Count, class... Members>
    void addEach(const FieldNames<Count>& names, Members&... members) {
        static_assert(Count == sizeof...(Members), "describe() lists a name for each field, no more");
        std::size_t index = 0;
        // A comma fold runs left to right, so names and members pair in order.
        (add(names[index++], members), ...);
    }

    template <class C>
    void handler(std::string_view name, C& self, void (C::*method)()) {
        handlers_.push_back({name, [&self, method](int) { (self.*method)(); }});
    }
    template <class C>
    void handler(std::string_view name, C& self, void (C::*method)(int)) {
        handlers_.push_back({name, [&self, method](int argument) { (self.*method)(argument); }});
    }

    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Handler>& handlers() const { return handlers_; }
    const Field* findField(std::string_view name) const;
    const Handler* findHandler(std::string_view name) const;

private:
    static constexpr std::size_t kUsualMostFields = 48;

    std::vector<Field> fields_;
    std::vector<Handler> handlers_;
};

}  // namespace engine

/// Adds each listed member of the component under its own name, in order:
/// GAPWING_FIELDS(fields, SPEED_X, V_MOVE) is fields.add("SPEED_X", SPEED_X)
/// then fields.add("V_MOVE", V_MOVE). A macro because only the preprocessor
/// can turn a member into its stored name, so the two cannot drift apart.
#define GAPWING_FIELDS(fields, ...)                                                                             \
    (fields).addEach(::engine::FieldNames<::engine::countFieldNames(#__VA_ARGS__)>(#__VA_ARGS__), __VA_ARGS__)
