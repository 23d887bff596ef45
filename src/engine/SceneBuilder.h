#pragma once

#include <string>
#include <vector>

#include "engine/SceneSpec.h"

namespace engine {

class Component;
class GameObject;
class World;
struct ComponentSpec;

/// Turns checked object specs into live objects: creates the trees, then
/// resolves the names that fields and buttons use within the same file, then
/// wakes the new objects (Awake, OnEnable).
class SceneBuilder {
public:
    SceneBuilder(World& world, std::string file);

    /// Builds every spec as a root object; returns the roots in order.
    std::vector<GameObject*> build(const std::vector<ObjectSpec>& specs);
    GameObject& build(const ObjectSpec& spec);

private:
    struct PendingFields {
        Component* component;
        const ComponentSpec* spec;
        std::string objectName;
    };
    struct PendingButton {
        GameObject* object;
        const ObjectSpec* spec;
    };

    GameObject& create(const ObjectSpec& spec, GameObject* parent);
    void resolve();
    void wake(const std::vector<GameObject*>& roots);
    void discard();

    World& world_;
    std::string file_;
    std::vector<GameObject*> created_;  // in creation order
    std::vector<PendingFields> pendingFields_;
    std::vector<PendingButton> pendingButtons_;
};

}  // namespace engine
