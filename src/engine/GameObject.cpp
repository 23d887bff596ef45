/*
 * Keeps a scene object's placement, its components and their active state in step. Parent and
 * child links are weak handles held on both sides, and setParent changes both together. World
 * matrices are worked out on demand by walking up the parents. setActive, setParent and
 * addComponent all end in refreshLive, which compares what each component's state should be with
 * what it is, calls the hooks for the difference and goes on to the children. Until the object is
 * marked awake, no component hooks run from here.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"

namespace engine {

namespace {

// Splits a matrix without shear into position, rotation and scale.
void decompose(const glm::mat4& matrix, Transform& transform) {
    transform.localPosition = glm::vec3(matrix[3]);
    // In a matrix made of rotation times scale, the length of each column is the scale of that
    // axis.
    glm::vec3 scale{glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])),
                    glm::length(glm::vec3(matrix[2]))};
    glm::mat3 rotation(1.0f);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis scaled to zero has no direction left, so it keeps its identity column instead of
        // being divided by zero.
        if (scale[axis] > 0.0f) {
            rotation[axis] = glm::vec3(matrix[axis]) / scale[axis];
        }
    }
    // A negative determinant means a mirrored matrix, which no quaternion can express. The lengths
    // lost the sign and the mirrored axis cannot be told, so x takes it: scale (1, -2, 1) comes
    // back as (-1, 2, 1) with a half turn about z, which is the same matrix.
    if (glm::determinant(rotation) < 0.0f) {
        scale.x = -scale.x;
        rotation[0] = -rotation[0];
    }
    transform.localScale = scale;
    transform.localRotation = glm::normalize(glm::quat_cast(rotation));
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)) {
    world_.registry().add(*this);
}

GameObject::~GameObject() {
    // Components go first: their handles empty before the object's own.
    components_.clear();
}

// One inactive ancestor is enough to switch the object off, whatever its own flag says.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent()) {
        if (!object->active_) {
            return false;
        }
    }
    return true;
}

// Setting the same state again returns early, so no hooks run for it.
void GameObject::setActive(bool active) {
    if (active_ == active) {
        return;
    }
    active_ = active;
    refreshLive();
}

void GameObject::refreshLive() {
    const bool objectLive = awake_ && activeInHierarchy();
    // Goes by index and reads the size each time, because a hook may add components and so
    // reallocate the vector.
    for (std::size_t index = 0; index < components_.size(); ++index) {
        Component& component = *components_[index];
        if (objectLive && !component.awoken_) {
            // Set before the call, so that a nested refresh started from Awake does not run Awake
            // again. The flag is not cleared here, so switching the object off and on repeats
            // OnEnable but not Awake.
            component.awoken_ = true;
            component.Awake();
        }
        // Read after Awake, so a component that is disabled by then gets no OnEnable.
        const bool shouldBeLive = objectLive && component.enabled_;
        if (shouldBeLive && !component.live_) {
            component.live_ = true;
            world_.startsMayBeDue_ = true;
            component.OnEnable();
        } else if (!shouldBeLive && component.live_) {
            component.live_ = false;
            component.OnDisable();
        }
    }
    // A hook above may re-parent objects: walk a copy of the children.
    const std::vector<Ref<GameObject>> children = children_;
    for (const Ref<GameObject>& child : children) {
        GameObject* below = child.get();
        // A child that a hook destroyed reads as null, and one that moved elsewhere was already
        // refreshed by its own setParent.
        if (below != nullptr && below->parent() == this) {
            below->refreshLive();
        }
    }
}

void GameObject::setParent(GameObject* parent, bool keepWorldPlacement) {
    // Must be read before the links change, as it depends on the old parent.
    const glm::mat4 world = worldMatrix();
    if (GameObject* old = this->parent()) {
        std::erase_if(old->children_, [this](const Ref<GameObject>& child) { return child.get() == this; });
    }
    parent_ = Ref<GameObject>(parent);
    if (parent != nullptr) {
        parent->children_.emplace_back(this);
    }
    if (keepWorldPlacement) {
        // Takes the new parent's placement out of the old world matrix: an object at x = 3 put
        // under an unrotated, unscaled parent at x = 10 gets local x = -7. Without this step the
        // local values stay and the object moves in the world.
        const glm::mat4 parentWorld = parent == nullptr ? glm::mat4(1.0f) : parent->worldMatrix();
        decompose(glm::inverse(parentWorld) * world, transform_);
    }
    // The new ancestors may be active where the old ones were not, or the reverse.
    refreshLive();
}

glm::mat4 GameObject::worldMatrix() const {
    const glm::mat4 local = transform_.localMatrix();
    const GameObject* above = parent();
    return above == nullptr ? local : above->worldMatrix() * local;
}

glm::vec3 GameObject::worldPosition() const { return glm::vec3(worldMatrix()[3]); }

// Multiplies the scales axis by axis and leaves rotation out: (2, 1, 1) above (1, 3, 1) gives (2,
// 3, 1).
glm::vec3 GameObject::worldScale() const {
    const GameObject* above = parent();
    const glm::vec3 scale = transform_.localScale;
    return above == nullptr ? scale : above->worldScale() * scale;
}

// Adding at the end of a deque does not move the elements already there, so earlier references
// stay good.
AudioSource& GameObject::addAudioSource() { return audioSources().emplace_back(world_.audio()); }

std::deque<AudioSource>& GameObject::audioSources() {
    if (!audioSources_) {
        audioSources_ = std::make_unique<std::deque<AudioSource>>();
    }
    return *audioSources_;
}

// Reading must not allocate, so objects without sources share one empty deque.
const std::deque<AudioSource>& GameObject::audioSources() const {
    static const std::deque<AudioSource> kNone;
    return audioSources_ ? *audioSources_ : kNone;
}

Component* GameObject::getComponent(std::string_view typeName) const {
    for (const auto& component : components_) {
        if (component->typeName() == typeName) {
            return component.get();
        }
    }
    return nullptr;
}

// Takes ownership; `component` must not be null. The owner and the registry entry are set before
// refreshLive, so Awake already finds both.
Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.owner_ = this;
    world_.registry().add(added);
    components_.push_back(std::move(component));
    if (awake_) {
        refreshLive();
    }
    return added;
}

// An inactive child ends the walk on its branch, so active objects below it keep their material.
// The object it is called on is not tested.
void GameObject::setMaterialInChildren(const Material& material) {
    if (meshRenderer) {
        meshRenderer->material = material;
    }
    for (const Ref<GameObject>& child : children_) {
        GameObject* below = child.get();
        if (below != nullptr && below->activeSelf()) {
            below->setMaterialInChildren(material);
        }
    }
}

}  // namespace engine
