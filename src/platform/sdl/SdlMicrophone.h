#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Services.h"
#include "platform/common/RecordingRing.h"

namespace desktop {

/// The engine's microphone through SDL capture devices. Each recording keeps
/// the write position of its clip (999 s at 44100 Hz loops through 44 million
/// positions) but only the last second of samples. Without a device, or
/// without the permission, recording gives nothing (level 0) and says so in
/// one log line; while the player has the microphone switched off it gives
/// nothing and says nothing.
class SdlMicrophone final : public engine::Microphone {
public:
    /// Both are used for the object's whole life, as is `switchedOn`, which
    /// says whether the player wants the microphone (empty: always). Build
    /// the audio output first: it chooses the SDL audio driver that capture
    /// shares.
    SdlMicrophone(engine::Log& log, engine::Permissions& permissions, std::function<bool()> switchedOn = {});
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;
    ~SdlMicrophone() override;

    std::vector<std::string> devices() const override;
    engine::ClipId start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) override;
    void end(const std::string& device) override;
    int position(const std::string& device) const override;
    bool getData(const engine::ClipId& clip, std::span<float> samples, int offset) const override;

    static constexpr const char* kRecordPermission = "android.permission.RECORD_AUDIO";

private:
    /// Shared with SDL's capture thread, which appends to the ring.
    struct Recording {
        std::string device;
        std::uint32_t deviceId = 0;  // 0 once ended
        mutable std::mutex mutex;
        engine::RecordingRing ring;
        Recording(std::string name, engine::RecordingRing samples) : device(std::move(name)), ring(std::move(samples)) {}
    };
    static void capture(void* recording, std::uint8_t* stream, int length);
    void reportOnce(const std::string& line);
    const Recording* recordingOn(const std::string& device) const;

    engine::Log& log_;
    engine::Permissions& permissions_;
    std::function<bool()> switchedOn_;
    bool audioReady_ = false;
    bool reported_ = false;
    std::map<std::string, std::unique_ptr<Recording>> recordings_;  // by clip name
};

}  // namespace desktop
