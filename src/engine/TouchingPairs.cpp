#include "engine/TouchingPairs.h"

#include <algorithm>
#include <bit>

namespace engine {

bool TouchingPairs::noteTouching(ContactPair pair) {
    const std::size_t mask = slots_.size() - 1;
    Slot* reusable = nullptr;
    for (std::size_t index = hashOf(pair) & mask;; index = (index + 1) & mask) {
        Slot& slot = slots_[index];
        if (slot.step != 0 && slot.pair == pair) {
            const bool began = slot.step + 1 < step_;
            touchingNow_ += slot.step != step_ ? 1 : 0;
            slot.step = step_;
            return began;
        }
        if (slot.step == 0) {
            if (reusable == nullptr) {
                // Keep probe chains short: more than three quarters taken, by
                // live or dead pairs, and the table is rebuilt first.
                if ((used_ + 1) * 4 > slots_.size() * 3) {
                    rebuild(touchingNow_ + touchingLastStep_ + 1);
                    return noteTouching(pair);
                }
                reusable = &slot;
                ++used_;
            }
            *reusable = Slot{pair, step_};
            ++touchingNow_;
            return true;
        }
        if (reusable == nullptr && !isLive(slot)) {
            reusable = &slot;
        }
    }
}

void TouchingPairs::endStep() {
    touchingLastStep_ = touchingNow_;
    touchingNow_ = 0;
    ++step_;
}

std::size_t TouchingPairs::hashOf(ContactPair pair) {
    std::uint64_t hash = pair.first * 0x9E3779B97F4A7C15ull ^ pair.second * 0xC2B2AE3D27D4EB4Full;
    hash ^= hash >> 29;
    hash *= 0xBF58476D1CE4E5B9ull;
    hash ^= hash >> 32;
    return static_cast<std::size_t>(hash);
}

// Keeps the live pairs only, in a table at most a quarter full, so that dead
// pairs of a long run never pile up.
void TouchingPairs::rebuild(std::size_t liveExpected) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, liveExpected * 4)), Slot{});
    used_ = 0;
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.step == 0 || !isLive(slot)) {
            continue;
        }
        std::size_t index = hashOf(slot.pair) & mask;
        while (slots_[index].step != 0) {
            index = (index + 1) & mask;
        }
        slots_[index] = slot;
        ++used_;
    }
}

}  // namespace engine
