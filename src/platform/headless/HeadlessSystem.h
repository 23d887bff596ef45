#pragma once

// The headless host's clock, operating-system description, screen capture
// and gallery: settable, deterministic, and recording what the game did.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace headless {

/// `time` moved on by `seconds` on the calendar (seconds may be negative).
engine::LocalTime addSeconds(const engine::LocalTime& time, std::int64_t seconds);

/// A clock that starts at a set moment and moves on with game time, and a
/// settable operating-system description.
class SimulatedSystemInfo final : public engine::SystemInfo {
public:
    /// Chosen so that the share code takes the media-store path.
    static constexpr const char* kDefaultDescription = "Headless / API-29 (simulated)";
    static constexpr engine::LocalTime kDefaultStart{2026, 1, 1, 12, 0, 0};

    SimulatedSystemInfo(std::string description, engine::LocalTime start)
        : description_(std::move(description)), start_(start) {}

    std::string operatingSystem() const override { return description_; }
    engine::LocalTime localTime() const override;

    /// Moves the clock on by one frame's time.
    void advanceFrame() { ++frames_; }
    void setOperatingSystem(std::string description) { description_ = std::move(description); }
    void setStart(const engine::LocalTime& start) { start_ = start; }

private:
    std::string description_;
    engine::LocalTime start_;
    std::uint64_t frames_ = 0;
};

/// One file the host wrote or the gallery took in, with the frame it happened in.
struct GalleryEvent {
    std::uint64_t frame = 0;
    std::filesystem::path file;
    std::string title;  // media-store inserts only
};

/// Screen capture without a screen: after each frame every requested file
/// is written as the same tiny PNG, so the game's wait for the file ends.
class PlaceholderCapture final : public engine::ScreenCapture {
public:
    void capture(const std::filesystem::path& file) override;

    /// Writes the files asked for during `frame` (the host "draws").
    void afterFrame(std::uint64_t frame);
    /// Every request so far, in order.
    const std::vector<std::filesystem::path>& requests() const { return requests_; }
    /// The files written, with their frame; a file that could not be written is missing.
    const std::vector<GalleryEvent>& written() const { return written_; }

private:
    std::vector<std::filesystem::path> pending_;
    std::vector<std::filesystem::path> requests_;
    std::vector<GalleryEvent> written_;
};

/// A gallery that records scans and media-store inserts; inserts get
/// addresses counted from 1 and can be refused.
class RecordingGallery final : public engine::Gallery {
public:
    void scanFile(const std::filesystem::path& file) override;
    std::string insertImage(const std::filesystem::path& file, std::string_view title,
                            std::string_view description) override;

    void setFrame(std::uint64_t frame) { frame_ = frame; }
    void refuseInserts(bool refuse) { refuseInserts_ = refuse; }
    const std::vector<GalleryEvent>& scans() const { return scans_; }
    const std::vector<GalleryEvent>& inserts() const { return inserts_; }

private:
    std::uint64_t frame_ = 0;
    bool refuseInserts_ = false;
    std::vector<GalleryEvent> scans_;
    std::vector<GalleryEvent> inserts_;
};

}  // namespace headless
