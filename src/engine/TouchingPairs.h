#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// A pair of collider ids, `first` < `second`.
using ContactPair = std::pair<std::uint64_t, std::uint64_t>;

/// The pairs of colliders that touch, kept from one contact step to the next
/// so that a step only looks up the pairs it finds instead of rebuilding and
/// sorting the whole set. A pair not found in a step is apart from then on.
class TouchingPairs {
public:
    /// Notes that `pair` touches in the current step. True when it did not
    /// touch in the step before, which makes this its contact begin; a pair
    /// noted twice in one step begins at most once.
    bool noteTouching(ContactPair pair);

    /// Closes the current step: pairs not noted in it are apart.
    void endStep();

    /// Pairs noted in the last closed step.
    std::size_t touchingCount() const { return touchingLastStep_; }
    /// Pairs the table has room for; it follows the touching count, not the
    /// number of pairs that ever touched.
    std::size_t capacity() const { return slots_.size(); }

private:
    // A slot holds the step its pair was last noted in; pairs noted in neither
    // the current nor the last step are apart, and their slots are taken
    // again by new pairs or dropped when the table is rebuilt.
    struct Slot {
        ContactPair pair{0, 0};
        std::uint64_t step = 0;  // 0: never used
    };

    static std::size_t hashOf(ContactPair pair);
    bool isLive(const Slot& slot) const { return slot.step + 1 >= step_; }
    void rebuild(std::size_t liveExpected);

    std::vector<Slot> slots_ = std::vector<Slot>(16);  // a power of two
    std::size_t used_ = 0;                             // slots ever taken since the last rebuild
    std::uint64_t step_ = 2;                           // so that a new pair's step 0 reads as apart
    std::size_t touchingNow_ = 0;
    std::size_t touchingLastStep_ = 0;
};

}  // namespace engine
