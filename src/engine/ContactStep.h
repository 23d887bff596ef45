#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/ContactLayers.h"
#include "engine/ContactTracker.h"

namespace engine {

class GameObject;

/// The objects of a contact begin, `first` the one whose collider came on first.
struct ContactOwners {
    GameObject* first = nullptr;
    GameObject* second = nullptr;
};

/// Whether the object's collider takes part in contacts now.
bool colliderOn(const GameObject& object);

/// Where an object's parent stands in the world, as worldMatrix() and
/// worldScale() give it.
struct ParentPlacement {
    const GameObject* parent = nullptr;  // nullptr: none worked out yet
    glm::mat4 world{1.0f};
    glm::vec3 scale{1.0f};
};

/// The world's contact bookkeeping: what each collider was at the last
/// contact step (its id, box, layer and filter), the layers of the tags and
/// the tracker. It keeps all of it on its own side, keyed by the object's
/// registry slot, so objects carry nothing of it and a change here rebuilds
/// only the world.
class ContactStep {
public:
    /// The contact begins among `objects`' colliders that are on, in the
    /// tracker's order. The span lives until the next call.
    std::span<const ContactOwners> begins(const std::vector<std::unique_ptr<GameObject>>& objects);

private:
    // What the step keeps of one object between steps. `generation` tells the
    // registry slot's tenants apart: a new object in a reused slot starts afresh.
    struct Memory {
        std::uint32_t generation = 0;  // 0: never used
        std::uint64_t id = 0;          // given when its collider first comes on
        Box lastBox;
        bool hasLastBox = false;
        bool layerKnown = false;
        std::uint32_t layerTagChanges = 0;  // the object's tagChanges() when `layer` was looked up
        std::uint32_t layer = 0;
        const ContactFilter* filter = nullptr;
    };

    void collect(const std::vector<std::unique_ptr<GameObject>>& objects);
    Memory& memoryOf(const GameObject& object);
    void addBox(GameObject& object, Memory& memory);

    ContactTracker tracker_;
    ContactLayers layers_;
    std::vector<Memory> memories_;  // by registry slot
    std::uint64_t nextId_ = 1;
    // Scratch of one step, kept to spare allocations per frame.
    std::vector<ContactBox> boxes_;
    std::vector<GameObject*> owners_;  // the object of each box, at the same index
    std::vector<ContactOwners> begins_;
    ParentPlacement lastParent_;  // siblings share it within one step
};

}  // namespace engine
