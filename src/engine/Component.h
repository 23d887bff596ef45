#pragma once

#include <string_view>

#include "engine/Handle.h"

namespace engine {

class Fields;
class GameObject;
class World;

/// Base of every game component. A component belongs to one game object,
/// which owns it; the world calls its hooks at fixed moments of the frame.
/// Every concrete component has a `static constexpr std::string_view
/// kTypeName` (its name in scene files) and returns it from typeName();
/// NamedComponent gives both.
class Component : public Object {
public:
    ~Component() override = default;

    virtual std::string_view typeName() const = 0;
    /// Lists the configurable fields and the button handlers.
    virtual void describe(Fields& fields) { (void)fields; }

    // Hooks, in the order the world calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnCollisionEnter(GameObject& other) { (void)other; }
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject& gameObject() const { return *owner_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    /// Switching a component off calls OnDisable; on again, OnEnable.
    void setEnabled(bool enabled);
    bool hasStarted() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;  // the owner outlives its components
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
};

}  // namespace engine
