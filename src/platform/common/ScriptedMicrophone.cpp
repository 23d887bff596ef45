#include "platform/common/ScriptedMicrophone.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {
const char* const kClipPrefix = "microphone:";

// Hands `block` the ring's stretch for `count` samples from arrival number
// `first` on, as at most two pieces (ring index, length, offset into the
// stretch), since the stretch may wrap around the ring's end.
template <class Block>
void forRingStretch(std::int64_t first, std::int64_t count, Block block) {
    const auto size = ScriptedMicrophone::kKeptSamples;
    const std::int64_t start = first % size;
    const std::int64_t head = std::min(count, size - start);
    block(start, head, 0);
    if (head < count) {
        block(0, count - head, head);
    }
}

// value % length, sparing the division when the value is already in range,
// as a position nearly always is.
std::int64_t wrapped(std::int64_t value, std::int64_t length) {
    return value >= 0 && value < length ? value : value % length;
}

// The float's bits (std::bit_cast, which the WebAssembly build's library lacks).
std::uint32_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
}  // namespace

engine::ClipId ScriptedMicrophone::start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) {
    if (std::find(devices_.begin(), devices_.end(), device) == devices_.end() || lengthSeconds <= 0 || sampleRate <= 0) {
        return {};
    }
    device_ = device;
    clipName_ = kClipPrefix + device;
    recording_ = true;
    loop_ = loop;
    sampleRate_ = sampleRate;
    lengthSamples_ = static_cast<std::int64_t>(lengthSeconds) * sampleRate;
    positionExact_ = 0.0;
    written_ = 0;
    arrived_ = 0;
    steadyFrom_ = 0;
    return engine::ClipId{clipName_};
}

void ScriptedMicrophone::end(const std::string& device) {
    if (device == device_) {
        recording_ = false;
        positionExact_ = 0.0;
    }
}

int ScriptedMicrophone::position(const std::string& device) const {
    if (!recording_ || (!device.empty() && device != device_)) {
        return 0;
    }
    return static_cast<int>(wrapped(written_, std::max<std::int64_t>(lengthSamples_, 1)));
}

void ScriptedMicrophone::setAmplitude(float amplitude) {
    if (bitsOf(amplitude) == bitsOf(amplitude_)) {
        return;
    }
    writeSteadyIntoRing();
    amplitude_ = amplitude;
}

void ScriptedMicrophone::feed(const std::vector<float>& samples) {
    if (!recording_) {
        return;
    }
    writeSteadyIntoRing();
    const auto count = static_cast<std::int64_t>(samples.size());
    const std::int64_t kept = std::min(count, kKeptSamples);
    const float* newest = samples.data() + (count - kept);
    forRingStretch(arrived_ + count - kept, kept, [&](std::int64_t at, std::int64_t length, std::int64_t from) {
        std::copy_n(newest + from, length, ring_.begin() + at);
    });
    arrived_ += count;
    steadyFrom_ = arrived_;
    written_ += count;
    if (!loop_ && written_ > lengthSamples_) {
        written_ = lengthSamples_;
    }
}

void ScriptedMicrophone::advance(double seconds) {
    if (!recording_) {
        return;
    }
    positionExact_ += seconds * sampleRate_;
    const auto whole = static_cast<std::int64_t>(positionExact_);
    positionExact_ -= static_cast<double>(whole);
    // The steady level simply goes on: nothing is stored.
    arrived_ += whole;
    written_ += whole;
    if (!loop_ && written_ > lengthSamples_) {
        written_ = lengthSamples_;
    }
}

// Before the steady level changes or samples are fed, the part of the steady
// stretch that is still kept goes into the ring.
void ScriptedMicrophone::writeSteadyIntoRing() {
    const std::int64_t first = std::max(steadyFrom_, arrived_ - kKeptSamples);
    forRingStretch(first, arrived_ - first, [&](std::int64_t at, std::int64_t length, std::int64_t) {
        std::fill_n(ring_.begin() + at, length, amplitude_);
    });
    steadyFrom_ = arrived_;
}

bool ScriptedMicrophone::getData(const engine::ClipId& clip, std::span<float> samples, int offset) const {
    if (clip.name != clipName_ || lengthSamples_ <= 0) {
        return false;
    }
    // Clip position `p` holds the sample written `age` samples ago, where age
    // runs down by one as p runs up, until p passes the newest sample or the
    // clip's end: stretches of whole blocks.
    const std::int64_t length = lengthSamples_;
    const std::int64_t newestInClip = (written_ - 1) % length;
    std::size_t index = 0;
    while (index < samples.size()) {
        const std::int64_t at = (static_cast<std::int64_t>(offset) + static_cast<std::int64_t>(index)) % length;
        const std::int64_t age = (newestInClip - at + length) % length;
        if (at < 0 || age < 0) {
            // Only a negative offset gets here: nothing was written there.
            samples[index++] = 0.0f;
            continue;
        }
        const std::int64_t stretch =
            std::min({static_cast<std::int64_t>(samples.size() - index), age + 1, length - at});
        fillFromArrival(samples.subspan(index, static_cast<std::size_t>(stretch)), arrived_ - 1 - age);
        index += static_cast<std::size_t>(stretch);
    }
    return true;
}

// The stretch is steady when it lies in the clip without wrapping, no later
// than the newest sample, and every sample in it is kept and arrived after
// the steady level took over: what getData would fill with the level alone.
std::optional<float> ScriptedMicrophone::steadyLevel(const engine::ClipId& clip, int offset, int count) const {
    if (clip.name != clipName_ || lengthSamples_ <= 0 || offset < 0 || count <= 0) {
        return std::nullopt;
    }
    const std::int64_t length = lengthSamples_;
    const std::int64_t at = wrapped(offset, length);
    const std::int64_t age = wrapped(wrapped(written_ - 1, length) - at + length, length);  // of the stretch's first sample
    if (at + count > length || age < count - 1) {
        return std::nullopt;
    }
    const std::int64_t firstArrival = arrived_ - 1 - age;
    if (firstArrival < keptFrom() || firstArrival < steadyFrom_) {
        return std::nullopt;
    }
    return amplitude_;
}

// Kept: among the newest kKeptSamples, and written into this clip (a clip
// that stopped at its end holds no more than its length).
std::int64_t ScriptedMicrophone::keptFrom() const {
    return written_ > 0 ? std::max(arrived_ - kKeptSamples, arrived_ - written_) : arrived_;
}

// `out` gets the samples that arrived as numbers `firstArrival`, +1, ...:
// silence where nothing is kept, the ring, then the steady level.
void ScriptedMicrophone::fillFromArrival(std::span<float> out, std::int64_t firstArrival) const {
    const auto count = static_cast<std::int64_t>(out.size());
    const std::int64_t silent = std::clamp(keptFrom() - firstArrival, std::int64_t{0}, count);
    const std::int64_t ringEnd = std::clamp(steadyFrom_ - firstArrival, silent, count);
    std::fill_n(out.begin(), silent, 0.0f);
    forRingStretch(firstArrival + silent, ringEnd - silent, [&](std::int64_t at, std::int64_t length, std::int64_t from) {
        std::copy_n(ring_.begin() + at, length, out.begin() + silent + from);
    });
    std::fill(out.begin() + ringEnd, out.end(), amplitude_);
}

}  // namespace platform
