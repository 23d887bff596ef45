#include "engine/ContactStep.h"

#include <cmath>

#include "engine/GameObject.h"

namespace engine {

namespace {

// The last column of the product parent * local, in the order glm forms it,
// so that it is the same float for float as worldMatrix()[3]: the local
// matrix's last column is the position with w = 1.
glm::vec3 placedUnder(const glm::mat4& parentWorld, const glm::vec3& position) {
    return glm::vec3(parentWorld[0] * position.x + parentWorld[1] * position.y + parentWorld[2] * position.z +
                     parentWorld[3]);
}

// A broken turn spoils the whole matrix, and with it the box.
bool isFinite(const glm::quat& turn) { return std::isfinite(turn.x + turn.y + turn.z + turn.w); }

}  // namespace

bool colliderOn(const GameObject& object) {
    return object.collider && object.collider->enabled && object.activeInHierarchy();
}

std::span<const ContactOwners> ContactStep::begins(const std::vector<std::unique_ptr<GameObject>>& objects) {
    collect(objects);
    begins_.clear();
    for (const ContactBegin& begin : tracker_.findBegins(boxes_)) {
        begins_.push_back(ContactOwners{owners_[begin.firstBox], owners_[begin.secondBox]});
    }
    return begins_;
}

// The boxes of every collider that is on, with the objects they belong to at
// the same index.
void ContactStep::collect(const std::vector<std::unique_ptr<GameObject>>& objects) {
    boxes_.clear();
    owners_.clear();
    lastParent_ = nullptr;  // objects may have moved since the last step
    for (const auto& object : objects) {
        if (!object->collider) {
            continue;
        }
        Memory& memory = memoryOf(*object);
        if (colliderOn(*object)) {
            addBox(*object, memory);
        } else {
            memory.hasLastBox = false;
        }
    }
}

ContactStep::Memory& ContactStep::memoryOf(const GameObject& object) {
    const std::uint32_t slot = object.registrySlot();
    if (slot >= memories_.size()) {
        memories_.resize(slot + 1);
    }
    Memory& memory = memories_[slot];
    if (memory.generation != object.registryGeneration()) {
        memory = Memory{};
        memory.generation = object.registryGeneration();
    }
    return memory;
}

// A collider centred on its object (nearly all of them) sits at the object's
// world position, which needs neither the object's own matrix nor the full
// product; siblings share their parent's matrix within one step. The full
// product would add the other columns times zero: zeros, which no contact
// test tells apart, unless the object's turn is broken.
Box ContactStep::worldBox(const GameObject& object) {
    const BoxCollider& collider = *object.collider;
    const Transform& transform = object.transform();
    const GameObject* parent = object.parent();
    if (parent != nullptr && parent != lastParent_) {
        lastParent_ = parent;
        lastParentWorld_ = parent->worldMatrix();
        lastParentScale_ = parent->worldScale();
    }
    // The world scale multiplies from the root down, as worldScale() does.
    const glm::vec3 scale = parent == nullptr ? transform.localScale : lastParentScale_ * transform.localScale;
    const glm::vec3 halfSize = glm::abs(scale * collider.size) * 0.5f;
    if (collider.center != glm::vec3(0.0f) || !isFinite(transform.localRotation)) {
        const glm::mat4 world = parent == nullptr ? transform.localMatrix() : lastParentWorld_ * transform.localMatrix();
        return Box{glm::vec3(world * glm::vec4(collider.center, 1.0f)), halfSize};
    }
    if (parent == nullptr) {
        return Box{transform.localPosition, halfSize};
    }
    return Box{placedUnder(lastParentWorld_, transform.localPosition), halfSize};
}

void ContactStep::addBox(GameObject& object, Memory& memory) {
    if (memory.id == 0) {
        memory.id = nextId_++;
    }
    // The layer follows the tag; the filter is read when the collider comes on.
    if (!memory.layerKnown || memory.layerTagChanges != object.tagChanges()) {
        memory.layer = layers_.layerOf(object.tag());
        memory.layerTagChanges = object.tagChanges();
        memory.layerKnown = true;
    }
    if (!memory.hasLastBox) {
        const auto& reactsTo = object.collider->reactsTo;
        memory.filter = reactsTo ? &layers_.filterOf(*reactsTo) : nullptr;
    }
    const Box current = worldBox(object);
    const Box previous = memory.hasLastBox ? memory.lastBox : current;
    boxes_.push_back(ContactBox{memory.id, previous, current, object.body.has_value(), memory.layer, memory.filter});
    owners_.push_back(&object);
    memory.lastBox = current;
    memory.hasLastBox = true;
}

}  // namespace engine
