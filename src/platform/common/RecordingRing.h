#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A recording clip as phone engines keep it, a clip of `lengthSamples` that
/// the write position runs through (and starts again at 0 when looping),
/// without keeping the whole clip: only the newest `capacity` samples stay,
/// older ones read as silence. The level meter only ever reads the newest.
class RecordingRing {
public:
    RecordingRing(std::int64_t lengthSamples, bool loop, std::size_t capacity);

    /// Appends captured samples; a clip that does not loop stops when full.
    void write(std::span<const float> samples);
    /// Samples since the start, wrapped at the clip length when looping,
    /// held at the length otherwise.
    std::int64_t position() const;
    /// Copies the samples at clip positions `offset`, `offset` + 1, ...
    /// (wrapping around the clip) into `out`; positions never written or no
    /// longer kept give 0.
    void read(std::span<float> out, std::int64_t offset) const;
    std::int64_t length() const { return length_; }

private:
    /// The sample that clip position `at` holds now, or 0.
    float sampleAt(std::int64_t at) const;

    std::int64_t length_;
    bool loop_;
    std::vector<float> recent_;
    std::int64_t written_ = 0;  // samples written since the start, never wrapped
};

}  // namespace engine
