#include "engine/ContactStep.h"

#include "engine/GameObject.h"

namespace engine {

namespace {

Box worldBox(const GameObject& object) {
    const BoxCollider& collider = *object.collider;
    const glm::vec3 center = glm::vec3(object.worldMatrix() * glm::vec4(collider.center, 1.0f));
    const glm::vec3 halfSize = glm::abs(object.worldScale() * collider.size) * 0.5f;
    return Box{center, halfSize};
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
    if (!memory.layerKnown || memory.layerTag != object.tag()) {
        memory.layer = layers_.layerOf(object.tag());
        memory.layerTag = object.tag();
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
