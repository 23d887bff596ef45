#pragma once

// The platform services the game reaches through the engine. Each host
// provides one implementation of each; the game never sees the platform.

#include <cstdint>
#include <filesystem>
#include <optional>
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
    /// The one value each of the `count` samples from `offset` on holds, when
    /// the device knows it without reading them (a scripted steady level), so
    /// a reader may skip the copy; nullopt: read them with getData.
    virtual std::optional<float> steadyLevel(const ClipId& clip, int offset, int count) const {
        (void)clip;
        (void)offset;
        (void)count;
        return std::nullopt;
    }
};

/// Runtime permissions of the operating system.
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool has(std::string_view permission) const = 0;
    virtual void request(std::string_view permission) = 0;
};

/// A moment of the local calendar and clock, as the phone's clock shows it.
struct LocalTime {
    int year = 1970;
    int month = 1;   // 1 to 12
    int day = 1;     // 1 to 31
    int hour = 0;    // 0 to 23
    int minute = 0;  // 0 to 59
    int second = 0;  // 0 to 59
    friend bool operator==(const LocalTime&, const LocalTime&) = default;
};

/// Facts about the machine and the moment.
class SystemInfo {
public:
    virtual ~SystemInfo() = default;
    /// The operating system as it describes itself, for instance
    /// "Android OS 10 / API-29 (QKQ1)"; the share code reads the API level
    /// from the three characters after the first "-".
    virtual std::string operatingSystem() const = 0;
    virtual LocalTime localTime() const = 0;
};

/// Screen capture: the host writes a PNG of the next frame it draws into
/// `file`, replacing the whole file at once, so a reader that sees the file
/// sees all of it. Headless hosts draw nothing and write a small placeholder
/// picture instead. A picture that cannot be written never appears.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual void capture(const std::filesystem::path& file) = 0;
};

/// How a file operation of Storage ended.
enum class FileResult {
    done,
    outsideRoot,    // refused: the path does not resolve inside the storage root
    alreadyExists,  // refused: a copy never overwrites
    failed,         // the file system said no (permissions, a full disk, a missing source)
    notAFile,       // refused: remove found a folder or another thing that is not a file
};

/// Files under one storage root that mirrors a phone's shared storage. The
/// application's persistent data folder lies four levels below the root, as
/// root/Android/data/<app>/files does on a phone, so "/../../../.." from it
/// climbs exactly to the root. Every call that writes refuses a path that does
/// not resolve inside the root, after lexical normalisation and with symbolic
/// links followed (a dangling link counts as outside).
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::filesystem::path storageRoot() const = 0;
    virtual std::filesystem::path persistentDataPath() const = 0;
    /// The test every writing call makes; true when `file` stays inside the root.
    virtual bool insideRoot(const std::filesystem::path& file) const = 0;
    virtual bool exists(const std::filesystem::path& file) const = 0;
    /// Deletes a file (or a link); done also when there was nothing to
    /// delete. Never a folder (notAFile).
    virtual FileResult remove(const std::filesystem::path& file) = 0;
    /// Creates a folder and its missing parents; done when it is there already.
    virtual FileResult createFolders(const std::filesystem::path& folder) = 0;
    /// Copies a file, never over an existing one (alreadyExists).
    virtual FileResult copyFile(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

/// The phone's picture gallery, as the share code reaches it.
class Gallery {
public:
    virtual ~Gallery() = default;
    /// Asks the gallery to list a picture already copied into shared storage
    /// (the media scan of systems before API level 29).
    virtual void scanFile(const std::filesystem::path& file) = 0;
    /// Files a copy of the picture at `file` into the media store under
    /// `title`; the new picture's address, or "" when the store refuses it.
    virtual std::string insertImage(const std::filesystem::path& file, std::string_view title,
                                    std::string_view description) = 0;
};

/// Target frame rate and vertical sync as the game sets them, and the time
/// the last frame took as the host measured it.
struct FramePacing {
    /// The rate hosts keep when the game sets none (0 or less).
    static constexpr int kDefaultFrameRate = 60;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    float deltaTime = 1.0f / 40.0f;
};

}  // namespace engine
