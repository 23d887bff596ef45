/*
 * Stores samples in a ring indexed by the running total written_, while callers use clip
 * positions. sampleAt links the two: it turns a clip position into the running index of its newest
 * sample, and read calls it for each output sample.
 */
#include "platform/common/RecordingRing.h"

#include <algorithm>

namespace engine {

RecordingRing::RecordingRing(std::int64_t lengthSamples, bool loop, std::size_t capacity)
    : length_(std::max<std::int64_t>(lengthSamples, 1)),
      loop_(loop),
      recent_(std::clamp<std::size_t>(capacity, 1, static_cast<std::size_t>(length_)), 0.0f) {}

void RecordingRing::write(std::span<const float> samples) {
    std::size_t count = samples.size();
    if (!loop_) {
        // Keeps written_ from passing length_ in a clip that does not loop; the surplus is
        // dropped.
        count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(count), length_ - written_));
    }
    const auto capacity = static_cast<std::int64_t>(recent_.size());
    for (std::size_t i = 0; i < count; ++i) {
        recent_[static_cast<std::size_t>(written_ % capacity)] = samples[i];
        ++written_;
    }
}

std::int64_t RecordingRing::position() const {
    if (!loop_) {
        return std::min(written_, length_);
    }
    return written_ % length_;
}

float RecordingRing::sampleAt(std::int64_t at) const {
    // The newest sample ever written to clip position `at`, as an index into
    // everything written since the start.
    std::int64_t absolute = at;
    if (loop_) {
        // With length 10 and 23 written, the lap starts at 20: position 1 is sample 21, but
        // position 5 would be 25, not yet written, so it becomes 15.
        const std::int64_t lapStart = written_ - written_ % length_;
        absolute = lapStart + at;
        if (absolute >= written_) {
            absolute -= length_;  // not reached in this lap: the last lap's sample
        }
    }
    const auto capacity = static_cast<std::int64_t>(recent_.size());
    // A negative index was never reached in the first lap; one older than the capacity has had its
    // slot reused.
    if (absolute < 0 || absolute >= written_ || absolute < written_ - capacity) {
        return 0.0f;
    }
    return recent_[static_cast<std::size_t>(absolute % capacity)];
}

void RecordingRing::read(std::span<float> out, std::int64_t offset) const {
    // The second modulo brings negative offsets into range: -1 with length 10 gives 9.
    std::int64_t at = ((offset % length_) + length_) % length_;
    for (float& sample : out) {
        sample = sampleAt(at);
        at = (at + 1) % length_;
    }
}

}  // namespace engine
