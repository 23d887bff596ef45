/*
 * Records from capture devices into one ring per device, stored under the clip name made from the
 * device's name. start() opens a device and SDL's audio thread then fills the ring through
 * capture(), while position() and getData() read it; the recording's mutex keeps the two sides
 * apart. end() closes the device but leaves the recording in the map, so its samples can be read
 * until the next successful start() on that device replaces it.
 */
#include "platform/sdl/SdlMicrophone.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>

namespace desktop {

namespace {

std::string clipNameFor(const std::string& device) { return "Microphone:" + device; }

// The dummy driver, where the sound goes on a machine without a sound
// device, offers a capture device that hears only silence: to a player that
// is no microphone, and the game should say so.
bool hearsNothing() {
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr && std::string_view(driver) == "dummy";
}

}  // namespace

SdlMicrophone::SdlMicrophone(engine::Log& log, engine::Permissions& permissions, std::function<bool()> switchedOn)
    : log_(log), permissions_(permissions), switchedOn_(std::move(switchedOn)),
      audioReady_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

SdlMicrophone::~SdlMicrophone() {
    for (auto& [clip, recording] : recordings_) {
        // Open devices are closed before the recordings go, since their callbacks write into them.
        // Id 0 marks one that end() has already closed.
        if (recording->deviceId != 0) {
            SDL_CloseAudioDevice(recording->deviceId);
        }
    }
    if (audioReady_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::vector<std::string> SdlMicrophone::devices() const {
    std::vector<std::string> names;
    if (!audioReady_ || hearsNothing()) {
        return names;
    }
    // The 1 asks for capture devices. SDL may answer -1 when it cannot list them, and the loop
    // then does not run.
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) {
            names.emplace_back(name);
        }
    }
    return names;
}

void SdlMicrophone::reportOnce(const std::string& line) {
    // One flag serves every reason, so only the first problem is logged even if a later one
    // differs.
    if (!reported_) {
        reported_ = true;
        log_.write(line);
    }
}

engine::ClipId SdlMicrophone::start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) {
    // With no switch function given, the microphone counts as switched on.
    if (switchedOn_ && !switchedOn_()) {
        return {};  // the player does not want it: nothing to tell
    }
    if (!permissions_.has(kRecordPermission)) {
        reportOnce("Microphone: permission refused, no input");
        return {};
    }
    if (!audioReady_ || devices().empty()) {
        reportOnce("Microphone: no capture device, no input");
        return {};
    }
    // Must come before the map entry is replaced: a device still open would go on writing into the
    // freed recording. It also means that a failed open below leaves the earlier recording
    // stopped.
    end(device);
    const int rate = std::clamp(sampleRate, 8000, 192000);
    // Lasts at least one second: lengthSeconds 0 with a sampleRate of 100 gives 1 * 8000 samples.
    // The product is 64-bit because long recordings can exceed an int.
    const std::int64_t length = static_cast<std::int64_t>(std::max(lengthSeconds, 1)) * rate;
    const std::string clip = clipNameFor(device);
    // Held by pointer so that its address, given to SDL as userdata, stays the same when the
    // recording moves into the map.
    auto recording = std::make_unique<Recording>(device, engine::RecordingRing(length, loop, static_cast<std::size_t>(rate)));

    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlMicrophone::capture;
    wanted.userdata = recording.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to exactly the clip's format.
    const SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &wanted, &obtained, 0);
    if (id == 0) {
        reportOnce(std::string("Microphone: cannot open the capture device (") + SDL_GetError() + "), no input");
        return {};
    }
    recording->deviceId = id;
    recordings_[clip] = std::move(recording);
    // SDL opens devices paused, so no samples arrive until the recording is stored.
    SDL_PauseAudioDevice(id, 0);
    return engine::ClipId{clip};
}

void SdlMicrophone::capture(void* recording, std::uint8_t* stream, int length) {
    auto& target = *static_cast<Recording*>(recording);
    // `length` counts bytes: 2048 of them are 512 samples.
    const std::span<const float> samples(reinterpret_cast<const float*>(stream),
                                         static_cast<std::size_t>(length) / sizeof(float));
    const std::lock_guard lock(target.mutex);
    target.ring.write(samples);
}

void SdlMicrophone::end(const std::string& device) {
    const auto found = recordings_.find(clipNameFor(device));
    if (found == recordings_.end() || found->second->deviceId == 0) {
        return;
    }
    // Closing waits for the capture thread, so the ring is ours afterwards.
    SDL_CloseAudioDevice(found->second->deviceId);
    found->second->deviceId = 0;
}

const SdlMicrophone::Recording* SdlMicrophone::recordingOn(const std::string& device) const {
    for (const auto& [clip, recording] : recordings_) {
        // "" asks for the default device: whichever one is recording.
        if (recording->deviceId != 0 && (device.empty() || recording->device == device)) {
            return recording.get();
        }
    }
    return nullptr;
}

int SdlMicrophone::position(const std::string& device) const {
    const Recording* recording = recordingOn(device);
    // A device that is not recording reads as position 0, even while its ended clip is still in
    // the map.
    if (recording == nullptr) {
        return 0;
    }
    const std::lock_guard lock(recording->mutex);
    return static_cast<int>(recording->ring.position());
}

bool SdlMicrophone::getData(const engine::ClipId& clip, std::span<float> samples, int offset) const {
    // Goes by clip name, not through recordingOn(), so a clip whose recording has ended is still
    // found.
    const auto found = recordings_.find(clip.name);
    if (found == recordings_.end()) {
        return false;
    }
    const std::lock_guard lock(found->second->mutex);
    found->second->ring.read(samples, offset);
    return true;
}

}  // namespace desktop
