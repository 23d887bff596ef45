#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box in the space the contacts are computed in.
struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 halfSize{0.0f};  // never negative: a mirroring scale is taken by its size
};

/// One enabled collider as the contact step sees it: where its box was at
/// the previous contact step and where it is now.
struct ContactBox {
    std::uint64_t id = 0;     // stable for the collider's lifetime, never reused
    Box previous;             // equal to `current` on the collider's first step
    Box current;
    bool hasBody = false;     // a pair needs at least one side with a body
};

/// A pair of collider ids that began touching, `first` < `second`.
using ContactPair = std::pair<std::uint64_t, std::uint64_t>;

/// Finds contact begins between boxes, swept from their previous to their
/// current place so that fast boxes cannot pass through each other between
/// two steps. A pair is reported once when it starts touching and again only
/// after it has been apart for a whole step. Boxes missing from a step (off,
/// destroyed, inactive) are forgotten, so they start afresh when they return.
class ContactTracker {
public:
    /// The pairs that began touching in this step, sorted by (first, second)
    /// so that the report order is the same on every run.
    std::vector<ContactPair> step(std::span<const ContactBox> boxes);

    /// Number of pairs currently known to touch (for tests and benchmarks).
    std::size_t touchingCount() const { return touching_.size(); }

private:
    // A box's bounds over the whole step, for the broad phase, with what the
    // sweep reads of the box kept alongside so it stays in one cache line.
    struct SweptBounds {
        glm::vec3 low{0.0f};
        glm::vec3 high{0.0f};
        std::uint32_t index = 0;  // into the boxes of the current step
        bool hasBody = false;
    };

    static SweptBounds sweptBoundsOf(const ContactBox& box, std::size_t index);
    static bool mayTouch(const SweptBounds& a, const SweptBounds& b);
    void findTouchingPairs(std::span<const ContactBox> boxes);

    std::vector<ContactPair> touching_;  // sorted
    // Scratch of one step, kept to reuse its storage.
    std::vector<SweptBounds> sorted_;
    std::vector<ContactPair> nowTouching_;  // sorted once filled
};

/// Whether two boxes moving linearly from `previous` to `current` over one
/// step overlap at any moment of it (touching faces count as overlap).
bool sweptOverlap(const ContactBox& a, const ContactBox& b);

}  // namespace engine
