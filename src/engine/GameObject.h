#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Parts.h"
#include "engine/Transform.h"

namespace engine {

class World;

/// A scene object: name, tag, active flag, placement under a parent, the
/// optional engine parts and the components it owns. Objects are created and
/// destroyed only through the World, which owns them.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) {
        tag_ = std::move(tag);
        ++tagChanges_;
    }
    /// How many times the tag was set: what follows the tag looks it up again
    /// only when this moves, instead of comparing the text every frame.
    std::uint32_t tagChanges() const { return tagChanges_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Switching an object on or off calls OnEnable / OnDisable of the
    /// components below it whose state changes.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_.get(); }
    const std::vector<Ref<GameObject>>& children() const { return children_; }
    /// Makes this a child of `parent` (nullptr: a root), keeping its world
    /// placement when `keepWorldPlacement` is set.
    void setParent(GameObject* parent, bool keepWorldPlacement = true);
    glm::mat4 worldMatrix() const;
    glm::vec3 worldPosition() const;
    glm::vec3 worldScale() const;

    // Optional parts: empty when the object does not carry one.
    std::optional<MeshRenderer> meshRenderer;
    std::optional<BoxCollider> collider;
    std::optional<Rigidbody> body;
    std::optional<Camera> camera;
    std::optional<UiRect> rect;
    std::optional<Text> text;
    std::optional<Image> image;
    std::optional<Button> button;
    std::optional<Slider> slider;

    /// Audio sources keep their address for the object's lifetime.
    AudioSource& addAudioSource();
    std::deque<AudioSource>& audioSources();
    const std::deque<AudioSource>& audioSources() const;

    /// The first component of type T, or nullptr.
    template <class T>
    T* getComponent() const {
        for (const auto& component : components_) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                return typed;
            }
        }
        return nullptr;
    }
    Component* getComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// Attaches a component; its Awake runs at once when the object is live.
    Component& addComponent(std::unique_ptr<Component> component);
    template <class T>
    T& addComponent() {
        return static_cast<T&>(addComponent(std::make_unique<T>()));
    }

    /// Puts `material` on the renderer of this object and of every active
    /// object below it.
    void setMaterialInChildren(const Material& material);

    World& world() const { return world_; }
    bool isDestroyPending() const { return destroyPending_; }

private:
    friend class World;
    friend class SceneBuilder;
    friend class Component;
    void refreshLive();

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint32_t tagChanges_ = 0;
    bool active_ = true;
    bool destroyPending_ = false;
    bool removed_ = false;  // taken out in the current flush
    bool keepAcrossLoads_ = false;
    bool awake_ = false;  // the world has finished creating it
    Transform transform_;
    Ref<GameObject> parent_;
    std::vector<Ref<GameObject>> children_;
    // Made with the first use: most objects never play a sound, and even an
    // empty deque allocates.
    std::unique_ptr<std::deque<AudioSource>> audioSources_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
