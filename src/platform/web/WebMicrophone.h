#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Services.h"
#include "platform/common/RecordingRing.h"

namespace web {

/// The engine's microphone through the browser's capture (getUserMedia).
/// The browser asks the player itself, so capture starts only when the
/// game's microphone switch is on: a recording started with it off stays
/// silent. Each recording keeps the write position of its clip but only
/// the newest second of samples. No capture in this browser, or a refusal:
/// level 0 and one log line.
class WebMicrophone final : public engine::Microphone {
public:
    /// `switchedOn` says whether the player wants the microphone; both it
    /// and the log are used for the object's whole life.
    WebMicrophone(engine::Log& log, std::function<bool()> switchedOn);
    WebMicrophone(const WebMicrophone&) = delete;
    WebMicrophone& operator=(const WebMicrophone&) = delete;
    ~WebMicrophone() override;

    std::vector<std::string> devices() const override;
    engine::ClipId start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) override;
    void end(const std::string& device) override;
    int position(const std::string& device) const override;
    bool getData(const engine::ClipId& clip, std::span<float> samples, int offset) const override;

    /// Samples the page captured, newest last (called from the page).
    void deliver(std::span<const float> samples);
    /// The capture could not start (called from the page).
    void failed(const std::string& reason);

    static constexpr const char* kDeviceName = "Browser microphone";

private:
    struct Recording {
        std::string device;
        bool capturing = false;
        engine::RecordingRing ring;
    };
    const Recording* recordingOn(const std::string& device) const;

    engine::Log& log_;
    std::function<bool()> switchedOn_;
    bool reported_ = false;
    std::map<std::string, std::unique_ptr<Recording>> recordings_;  // by clip name
};

}  // namespace web
