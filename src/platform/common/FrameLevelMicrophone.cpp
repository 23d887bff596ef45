/*
 * Turns a live microphone into one loudness value per step. beforeStep measures the samples that
 * arrived since the previous call and passes a changed level to the scripted microphone, which is
 * the one the game's reads go to, and to the callback. start must have succeeded before anything
 * but silence is measured.
 */
#include "platform/common/FrameLevelMicrophone.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

FrameLevelMicrophone::FrameLevelMicrophone(engine::Microphone& live, std::function<void(float amplitude)> heard)
    : live_(live), tell_(std::move(heard)) {}

engine::ClipId FrameLevelMicrophone::start(const std::string& device, bool loop, int lengthSeconds,
                                           int sampleRate) {
    liveClip_ = live_.start(device, loop, lengthSeconds, sampleRate);
    if (liveClip_.name.empty()) {
        return {};
    }
    device_ = device;
    // Clip length in samples, kept at 1 or more because loudestSinceLastStep divides by it.
    liveLength_ = static_cast<std::int64_t>(std::max(lengthSeconds, 1)) * std::max(sampleRate, 1);
    lastPosition_ = live_.position(device);
    heard_.setDevices({device});
    // The caller gets the scripted microphone's clip, so the live one stays private to the
    // measurement.
    return heard_.start(device, loop, lengthSeconds, sampleRate);
}

void FrameLevelMicrophone::end(const std::string& device) {
    live_.end(device);
    heard_.end(device);
    if (device == device_) {
        liveClip_ = {};
    }
}

void FrameLevelMicrophone::beforeStep() {
    const float level = liveClip_.name.empty() ? 0.0f : loudestSinceLastStep();
    if (level == level_) {
        return;  // a steady level is one event, however long it lasts
    }
    level_ = level;
    heard_.setAmplitude(level);
    if (tell_) {
        tell_(level);
    }
}

float FrameLevelMicrophone::loudestSinceLastStep() {
    const int now = live_.position(device_);
    // The live clip is a ring: with length 44100, moving from 44000 to 100 gives 200 new samples.
    const std::int64_t arrived = (static_cast<std::int64_t>(now) - lastPosition_ + liveLength_) % liveLength_;
    lastPosition_ = now;
    const auto count = static_cast<int>(std::min<std::int64_t>(arrived, kSamplesReadPerFrame));
    samples_.resize(static_cast<std::size_t>(count));
    const auto from = static_cast<int>((now - count + liveLength_) % liveLength_);
    // No new samples, or a failed read, counts as silence.
    if (count == 0 || !live_.getData(liveClip_, samples_, from)) {
        return 0.0f;
    }
    float loudest = 0.0f;
    for (const float sample : samples_) {
        loudest = std::max(loudest, std::fabs(sample));  // a NaN never wins
    }
    return loudest;
}

}  // namespace platform
