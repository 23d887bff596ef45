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

/// A list of gallery events that stays bounded in a run that shares again
/// and again for hours: the first kKept are kept, the rest only counted.
class GalleryEvents {
public:
    static constexpr std::size_t kKept = 1000;

    void add(GalleryEvent event);
    const std::vector<GalleryEvent>& kept() const { return kept_; }
    /// Every event added, kept or not.
    std::uint64_t count() const { return count_; }
    std::uint64_t leftOut() const { return count_ - kept_.size(); }
    // The kept ones, as a list.
    std::size_t size() const { return kept_.size(); }
    bool empty() const { return kept_.empty(); }
    const GalleryEvent& operator[](std::size_t index) const { return kept_[index]; }
    const GalleryEvent& at(std::size_t index) const { return kept_.at(index); }
    auto begin() const { return kept_.begin(); }
    auto end() const { return kept_.end(); }

private:
    std::vector<GalleryEvent> kept_;
    std::uint64_t count_ = 0;
};

/// Screen capture without a screen: after each frame every requested file
/// is written as the same tiny PNG, so the game's wait for the file ends.
class PlaceholderCapture final : public engine::ScreenCapture {
public:
    void capture(const std::filesystem::path& file) override;

    /// Writes the files asked for during `frame` (the host "draws").
    void afterFrame(std::uint64_t frame);
    /// The first GalleryEvents::kKept requests, in order.
    const std::vector<std::filesystem::path>& requests() const { return requests_; }
    /// The files written, with their frame; a file that could not be written is missing.
    const GalleryEvents& written() const { return written_; }

private:
    std::vector<std::filesystem::path> pending_;
    std::vector<std::filesystem::path> requests_;
    GalleryEvents written_;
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
    const GalleryEvents& scans() const { return scans_; }
    const GalleryEvents& inserts() const { return inserts_; }

private:
    std::uint64_t frame_ = 0;
    bool refuseInserts_ = false;
    GalleryEvents scans_;
    GalleryEvents inserts_;
};

}  // namespace headless
