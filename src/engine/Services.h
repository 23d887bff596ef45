#pragma once

// The platform services the game reaches through the engine. Each host
// provides one implementation of each; the game never sees the platform.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AssetIds.h"

namespace engine {

/// The debug log. One call is one line.
class Log {
public:
    virtual ~Log() = default;
    virtual void write(std::string_view line) = 0;
};

/// Integer random range: minimum included, maximum excluded, the minimum when
/// both are equal (or the maximum is smaller).
class Random {
public:
    virtual ~Random() = default;
    virtual int range(int minInclusive, int maxExclusive) = 0;
};

/// The mixer: numbered voices that each play one clip at a time.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    /// A new silent voice; voices live until released.
    virtual int createVoice() = 0;
    virtual void releaseVoice(int voice) = 0;
    /// Starts `clip` from its beginning on `voice`, replacing what it played.
    virtual void play(int voice, const ClipId& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual bool isPlaying(int voice) const = 0;
};

/// Microphone capture into a looping recording, as phone engines offer it.
class Microphone {
public:
    virtual ~Microphone() = default;
    virtual std::vector<std::string> devices() const = 0;
    /// Starts recording on `device` into a clip of `lengthSeconds` at
    /// `sampleRate`; an empty clip id when it cannot.
    virtual ClipId start(const std::string& device, bool loop, int lengthSeconds, int sampleRate) = 0;
    virtual void end(const std::string& device) = 0;
    /// Write position in samples of the recording on `device` ("" is the
    /// default device); 0 when nothing records.
    virtual int position(const std::string& device) const = 0;
    /// Copies samples of a recording from `offset` on (wrapping around a
    /// looping clip); false when the clip is unknown.
    virtual bool getData(const ClipId& clip, std::span<float> samples, int offset) const = 0;
};

/// Runtime permissions of the operating system.
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool has(std::string_view permission) const = 0;
    virtual void request(std::string_view permission) = 0;
};

/// Facts about the machine and the moment.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    virtual std::string operatingSystem() const = 0;
    /// Local date and time as "YYYYMMDD_HHMMSS".
    virtual std::string localTimestamp() const = 0;
};

/// Screen capture: the next frame the host draws is saved as a PNG file.
/// Headless hosts draw nothing and only keep the requests.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual void capture(const std::filesystem::path& file) = 0;
};

/// The application's own folder for the files it keeps.
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::filesystem::path persistentDataPath() const = 0;
};

/// Target frame rate and vertical sync as the game sets them, and the time
/// the last frame took as the host measured it.
struct FramePacing {
    int targetFrameRate = -1;
    int vSyncCount = 1;
    float deltaTime = 1.0f / 40.0f;
};

}  // namespace engine
