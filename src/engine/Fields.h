#pragma once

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

    /// Adds each member under the next name of the comma-separated list
    /// `names`, in order. GAPWING_FIELDS writes that list.
    template <class... Members>
    void addEach(std::string_view names, Members&... members) {
        // A comma fold runs left to right, so names and members pair in order.
        (add(takeName(names), members), ...);
        requireAllNamesTaken(names);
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

    /// Cuts the first name off `names`, without the blanks around it.
    static std::string_view takeName(std::string_view& names);
    static void requireAllNamesTaken(std::string_view names);

    std::vector<Field> fields_;
    std::vector<Handler> handlers_;
};

}  // namespace engine

/// Adds each listed member of the component under its own name, in order:
/// GAPWING_FIELDS(fields, SPEED_X, V_MOVE) is fields.add("SPEED_X", SPEED_X)
/// then fields.add("V_MOVE", V_MOVE). A macro because only the preprocessor
/// can turn a member into its stored name, so the two cannot drift apart.
#define GAPWING_FIELDS(fields, ...) (fields).addEach(#__VA_ARGS__, __VA_ARGS__)
