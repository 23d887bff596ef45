#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/TouchingPairs.h"

namespace engine {

/// An axis-aligned box in the space the contacts are computed in.
struct Box {
    glm::vec3 center{0.0f};
    glm::vec3 halfSize{0.0f};  // never negative: a mirroring scale is taken by its size
};

/// The contact layers a box's owner reacts to. A pair of boxes is looked at
/// only when one side reacts to the other's layer; the rest are dropped
/// before any exact test.
struct ContactFilter {
    std::vector<std::uint32_t> layers;  // sorted, without repeats

    bool reaches(std::uint32_t layer) const;
};

/// One enabled collider as the contact step sees it: where its box was at
/// the previous contact step and where it is now.
struct ContactBox {
    std::uint64_t id = 0;     // stable for the collider's lifetime, never reused
    Box previous;             // equal to `current` on the collider's first step
    Box current;
    bool hasBody = false;     // a pair needs at least one side with a body
    std::uint32_t layer = 0;  // the world gives every tag a layer of its own
    // What the owner reacts to; nullptr: every layer. Read during the step
    // only; boxes with the same filter should point to the same one.
    const ContactFilter* reactsTo = nullptr;
};

/// A contact begin: the ids, and where the two boxes stand in the step's input.
struct ContactBegin {
    ContactPair ids;               // first < second
    std::uint32_t firstBox = 0;   // index of the box with id `ids.first`
    std::uint32_t secondBox = 0;
};

/// Finds contact begins between boxes, swept from their previous to their
/// current place so that fast boxes cannot pass through each other between
/// two steps. A pair is reported once when it starts touching and again only
/// after it has been apart for a whole step. Boxes missing from a step (off,
/// destroyed, inactive) are forgotten, so they start afresh when they return.
class ContactTracker {
public:
    /// The pairs that began touching in this step, sorted by their ids so
    /// that the report order is the same on every run. The span lives until
    /// the next step.
    std::span<const ContactBegin> findBegins(std::span<const ContactBox> boxes);

    /// The same begins as id pairs.
    std::vector<ContactPair> step(std::span<const ContactBox> boxes);

    /// Number of pairs currently known to touch (for tests and benchmarks).
    std::size_t touchingCount() const { return touching_.touchingCount(); }

private:
    // A box's bounds over the whole step, its coordinates turned so that the
    // axis swept along is x, with what the tests read of the box kept
    // alongside so it stays in one cache line.
    struct SweptBounds {
        glm::vec3 low{0.0f};
        glm::vec3 high{0.0f};
        std::uint32_t index = 0;  // into the boxes of the current step
        std::uint32_t group = 0;
    };
    // What the sweep sorts on, and where the bounds stand in bounds_.
    struct SweepKey {
        float start = 0.0f;
        std::uint32_t place = 0;
    };
    // Boxes of one layer with one filter, all with a body or all without.
    struct Group {
        std::uint32_t layer = 0;
        const ContactFilter* reactsTo = nullptr;
        bool hasBody = false;
        std::uint32_t layerSlot = 0;  // into layers_
        bool reaches(std::uint32_t other) const { return reactsTo == nullptr || reactsTo->reaches(other); }
    };
    // The boxes of one layer, sorted along the sweep: sorted_[begin, end).
    struct Layer {
        std::uint32_t layer = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t firstGroup = 0;  // its groups are groups_[firstGroup, endGroup)
        std::size_t endGroup = 0;
    };

    // Up to this many boxes, every pair is tried instead of sorting and sweeping.
    static constexpr std::size_t kFewBoxes = 24;

    void gatherBounds(std::span<const ContactBox> boxes);
    void tryEveryPair(std::span<const ContactBox> boxes);
    void collect(std::span<const ContactBox> boxes);
    std::uint32_t groupOf(const ContactBox& box);
    void orderGroupsByLayer();
    void sortByLayer();
    void decidePairs();
    bool sameGroupsAsLastStep() const;
    void rememberGroups();
    bool anyPairTaken(const Layer& a, const Layer& b) const;
    void sweepLayers(const Layer& a, const Layer& b, std::span<const ContactBox> boxes);
    void noteIfTouching(const SweptBounds& a, const SweptBounds& b, std::span<const ContactBox> boxes);

    TouchingPairs touching_;
    // Scratch of one step, kept to reuse its storage.
    std::vector<SweptBounds> bounds_;  // in the order of the boxes
    std::vector<SweptBounds> sorted_;  // by layer, then along the sweep
    std::vector<SweepKey> keys_;       // sorted_ before it is gathered
    std::vector<Group> seen_;    // this step's groups, in the order their first boxes came
    std::uint32_t lastGroup_ = 0;  // into seen_
    std::vector<Group> lastSeen_;  // the last step's, and the layers their filters held then
    std::vector<std::vector<std::uint32_t>> lastFilterLayers_;
    std::vector<std::uint32_t> rank_;  // per group seen: its place in groups_
    std::vector<Group> groups_;        // in layer order
    std::vector<Layer> layers_;
    std::vector<char> taken_;  // per pair of groups: whether their boxes' pairs are looked at
    std::vector<std::uint32_t> scratchOrder_;
    std::vector<ContactBegin> began_;
};

/// Whether two boxes moving linearly from `previous` to `current` over one
/// step overlap at any moment of it (touching faces count as overlap).
bool sweptOverlap(const ContactBox& a, const ContactBox& b);

}  // namespace engine
