/*
 * Keeps recordings in a map by clip name and fills them with sample blocks pushed in by the page.
 * start() makes a ring and, if the switch is on, asks the page to capture with this object as
 * owner; the page then calls the C functions at the end, which pass blocks to deliver() or a
 * refusal to failed(). position() and getData() only read what has arrived so far.
 */
#include "platform/web/WebMicrophone.h"

#include <emscripten.h>

namespace web {

namespace {

// A second of samples is more than the level meter ever reads.
constexpr std::size_t kKeptSeconds = 1;

// clang-format off
EM_JS(void, jsMicrophoneStart, (void* owner, int sampleRate), { Module.webHost.microphone.start(owner, sampleRate); });
EM_JS(void, jsMicrophoneStop, (), { Module.webHost.microphone.stop(); });
// clang-format on

std::string clipName(const std::string& device) { return "Microphone:" + device; }

}  // namespace

WebMicrophone::WebMicrophone(engine::Log& log, std::function<bool()> switchedOn)
    : log_(log), switchedOn_(std::move(switchedOn)) {}

// The page was handed a raw pointer to this object, so capture is stopped before it goes away.
WebMicrophone::~WebMicrophone() { jsMicrophoneStop(); }

std::vector<std::string> WebMicrophone::devices() const { return {kDeviceName}; }

engine::ClipId WebMicrophone::start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) {
    if (lengthSeconds <= 0 || sampleRate <= 0) {
        return {};
    }
    // Ends an earlier recording on the same device first, stopping its capture; replacing the map
    // entry alone would leave the page capturing.
    end(device);
    // Multiplied in 64 bits: 60000 s at 44100 Hz is 2,646,000,000 samples, past int range.
    const std::int64_t length = std::int64_t{lengthSeconds} * sampleRate;
    auto recording = std::make_unique<Recording>(
        Recording{device, false, engine::RecordingRing(length, loop, kKeptSeconds * static_cast<std::size_t>(sampleRate))});
    // Asked once per start: switching on later does not wake a recording already made.
    if (switchedOn_()) {
        recording->capturing = true;
        jsMicrophoneStart(this, sampleRate);
    }
    const std::string name = clipName(device);
    recordings_[name] = std::move(recording);
    return {name};
}

void WebMicrophone::end(const std::string& device) {
    const auto found = recordings_.find(clipName(device));
    if (found == recordings_.end()) {
        return;
    }
    if (found->second->capturing) {
        jsMicrophoneStop();
    }
    recordings_.erase(found);
}

int WebMicrophone::position(const std::string& device) const {
    const Recording* recording = recordingOn(device);
    return recording == nullptr ? 0 : static_cast<int>(recording->ring.position());
}

// False once the clip's recording has ended; `samples` is then left untouched.
bool WebMicrophone::getData(const engine::ClipId& clip, std::span<float> samples, int offset) const {
    const auto found = recordings_.find(clip.name);
    if (found == recordings_.end()) {
        return false;
    }
    found->second->ring.read(samples, offset);
    return true;
}

void WebMicrophone::deliver(std::span<const float> samples) {
    for (auto& [name, recording] : recordings_) {
        if (recording->capturing) {
            recording->ring.write(samples);
        }
    }
}

void WebMicrophone::failed(const std::string& reason) {
    for (auto& [name, recording] : recordings_) {
        recording->capturing = false;
    }
    // Later failures still silence the recordings but add no log line.
    if (!reported_) {
        reported_ = true;
        log_.write("Microphone: no capture (" + reason + "); the level stays 0");
    }
}

const WebMicrophone::Recording* WebMicrophone::recordingOn(const std::string& device) const {
    // An empty device takes the first recording in clip-name order.
    for (const auto& [name, recording] : recordings_) {
        if (device.empty() || recording->device == device) {
            return recording.get();
        }
    }
    return nullptr;
}

}  // namespace web

// The page hands captured blocks and failures to the microphone that asked.
extern "C" {

EMSCRIPTEN_KEEPALIVE void web_microphone_samples(web::WebMicrophone* owner, const float* samples, int count) {
    owner->deliver(std::span<const float>(samples, static_cast<std::size_t>(count)));
}

EMSCRIPTEN_KEEPALIVE void web_microphone_failed(web::WebMicrophone* owner, const char* reason) { owner->failed(reason); }

}
