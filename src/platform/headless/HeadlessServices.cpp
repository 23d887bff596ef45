#include "platform/headless/HeadlessServices.h"

#include <algorithm>
#include <cmath>

#include "assets/Assets.h"

namespace headless {

// --- SimulatedAudio ---

int SimulatedAudio::createVoice() {
    const int voice = nextVoice_++;
    voices_[voice] = Voice{};
    return voice;
}

void SimulatedAudio::releaseVoice(int voice) { voices_.erase(voice); }

void SimulatedAudio::play(int voice, const engine::ClipId& clip, float volume, bool loop) {
    (void)volume;
    const auto found = voices_.find(voice);
    if (found == voices_.end()) {
        return;
    }
    const double seconds = assets::clipSeconds(clip.name);
    found->second = Voice{clip.name, seconds > 0.0 || loop, loop, seconds};
    started_.push_back(clip.name);
}

void SimulatedAudio::stop(int voice) {
    if (const auto found = voices_.find(voice); found != voices_.end()) {
        found->second.playing = false;
    }
}

bool SimulatedAudio::isPlaying(int voice) const {
    const auto found = voices_.find(voice);
    return found != voices_.end() && found->second.playing;
}

void SimulatedAudio::advance(double seconds) {
    for (auto& [id, voice] : voices_) {
        if (!voice.playing || voice.loop) {
            continue;
        }
        voice.secondsLeft -= seconds;
        if (voice.secondsLeft <= 1e-9) {
            voice.playing = false;
        }
    }
}

std::map<int, std::string> SimulatedAudio::playingClips() const {
    std::map<int, std::string> playing;
    for (const auto& [id, voice] : voices_) {
        if (voice.playing) {
            playing[id] = voice.clip;
        }
    }
    return playing;
}

// --- FakeMicrophone ---

namespace {
constexpr std::size_t kRecentSamples = 8192;
const char* const kClipPrefix = "microphone:";
}  // namespace

engine::ClipId FakeMicrophone::start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) {
    if (std::find(devices_.begin(), devices_.end(), device) == devices_.end() || lengthSeconds <= 0 || sampleRate <= 0) {
        return {};
    }
    device_ = device;
    recording_ = true;
    loop_ = loop;
    sampleRate_ = sampleRate;
    lengthSamples_ = static_cast<std::int64_t>(lengthSeconds) * sampleRate;
    positionExact_ = 0.0;
    written_ = 0;
    recent_.clear();
    return engine::ClipId{kClipPrefix + device};
}

void FakeMicrophone::end(const std::string& device) {
    if (device == device_) {
        recording_ = false;
        positionExact_ = 0.0;
    }
}

int FakeMicrophone::position(const std::string& device) const {
    if (!recording_ || (!device.empty() && device != device_)) {
        return 0;
    }
    return static_cast<int>(written_ % std::max<std::int64_t>(lengthSamples_, 1));
}

void FakeMicrophone::feed(std::vector<float> samples) {
    if (!recording_) {
        return;
    }
    for (const float sample : samples) {
        recent_.push_back(sample);
    }
    written_ += static_cast<std::int64_t>(samples.size());
    if (!loop_ && written_ > lengthSamples_) {
        written_ = lengthSamples_;
    }
    if (recent_.size() > kRecentSamples) {
        recent_.erase(recent_.begin(), recent_.end() - kRecentSamples);
    }
}

void FakeMicrophone::advance(double seconds) {
    if (!recording_) {
        return;
    }
    positionExact_ += seconds * sampleRate_;
    const auto whole = static_cast<std::int64_t>(positionExact_);
    positionExact_ -= static_cast<double>(whole);
    feed(std::vector<float>(static_cast<std::size_t>(whole), amplitude_));
}

bool FakeMicrophone::getData(const engine::ClipId& clip, std::span<float> samples, int offset) const {
    if (clip.name != kClipPrefix + device_ || lengthSamples_ <= 0) {
        return false;
    }
    // Sample `i` of the clip was written `age` samples ago; only the recent
    // ones are kept, older ones read as silence.
    const std::int64_t newest = written_ - 1;
    const std::int64_t newestInClip = newest % lengthSamples_;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const std::int64_t clipIndex = (static_cast<std::int64_t>(offset) + static_cast<std::int64_t>(index)) % lengthSamples_;
        const std::int64_t age = (newestInClip - clipIndex + lengthSamples_) % lengthSamples_;
        const bool kept = written_ > 0 && age < static_cast<std::int64_t>(recent_.size()) && age <= newest;
        samples[index] = kept ? recent_[recent_.size() - 1 - static_cast<std::size_t>(age)] : 0.0f;
    }
    return true;
}

// --- FakePermissions ---

void FakePermissions::request(std::string_view permission) {
    requests_.emplace_back(permission);
    if (grantOnRequest_) {
        granted_.insert(std::string(permission));
    }
}

}  // namespace headless
