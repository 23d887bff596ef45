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

// A collider centred on its object (nearly all of them) sits at the object's
// world position, which needs neither the object's own matrix nor the full
// product; siblings share their parent's placement within one step. The full
// product would add the other columns times zero: zeros, which no contact
// test tells apart, unless the object's turn is broken. Called from one place,
// so it is built into it; the box's parts come out apart, so that they stay
// in registers on their way into the step's box.
void placeBox(const GameObject& object, ParentPlacement& lastParent, glm::vec3& center, glm::vec3& halfSize) {
    const BoxCollider& collider = *object.collider;
    const Transform& transform = object.transform();
    const GameObject* parent = object.parent();
    if (parent != nullptr && parent != lastParent.parent) {
        lastParent = ParentPlacement{parent, parent->worldMatrix(), parent->worldScale()};
    }
    // The world scale multiplies from the root down, as worldScale() does.
    const glm::vec3 scale = parent == nullptr ? transform.localScale : lastParent.scale * transform.localScale;
    halfSize = glm::abs(scale * collider.size) * 0.5f;
    center = transform.localPosition;
    if (collider.center != glm::vec3(0.0f) || !isFinite(transform.localRotation)) {
        const glm::mat4 world = parent == nullptr ? transform.localMatrix() : lastParent.world * transform.localMatrix();
        center = glm::vec3(world * glm::vec4(collider.center, 1.0f));
    } else if (parent != nullptr) {
        center = placedUnder(lastParent.world, transform.localPosition);
    }
}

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
    lastParent_ = ParentPlacement{};  // objects may have moved since the last step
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
    glm::vec3 center;
    glm::vec3 halfSize;
    placeBox(object, lastParent_, center, halfSize);
    ContactBox& box = boxes_.emplace_back();
    box.id = memory.id;
    // Each copy is made from the parts, never read back from a box just
    // written, which would make it wait for the writes.
    if (memory.hasLastBox) {
        box.previous = memory.lastBox;
    } else {
        box.previous.center = center;
        box.previous.halfSize = halfSize;
    }
    box.current.center = center;
    box.current.halfSize = halfSize;
    box.hasBody = object.body.has_value();
    box.layer = memory.layer;
    box.reactsTo = memory.filter;
    owners_.push_back(&object);
    memory.lastBox.center = center;
    memory.lastBox.halfSize = halfSize;
    memory.hasLastBox = true;
}

}  // namespace engine
