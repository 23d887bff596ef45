/*
 * Derives the simulated date from a frame count, and stands in for screen capture and the gallery
 * while noting the frame of each event. capture() only queues a file and afterFrame() writes it,
 * so a new picture cannot be inserted into the gallery before its frame has ended. The lists kept
 * for inspection are bounded, while the work itself is not.
 */
#include "platform/headless/HeadlessSystem.h"

#include <array>
#include <chrono>
#include <string_view>
#include <system_error>

#include "platform/common/AtomicFile.h"

namespace headless {

namespace {

// A 1x1 opaque PNG: small, valid, and the same bytes on every machine.
constexpr std::array<unsigned char, 70> kPlaceholderPng{
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
    0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xe0, 0xe5, 0x97, 0xff, 0x0f, 0x00, 0x01, 0xa3, 0x01, 0x3b,
    0x17, 0x49, 0x1c, 0x46, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Must agree with Platform::kFrameSeconds (1/40 s), or the date drifts away from game time.
constexpr std::uint64_t kFramesPerSecond = 40;

// Written beside the file and renamed over it, as the desktop does, so the
// file never exists half-written.
bool writePlaceholder(const std::filesystem::path& file) {
    // The length is passed along because the picture contains zero bytes, which would cut a C
    // string short.
    const std::string_view bytes(reinterpret_cast<const char*>(kPlaceholderPng.data()), kPlaceholderPng.size());
    return !platform::writeAtomically(file, bytes).has_value();
}

}  // namespace

// Going through a count of seconds carries over days, months and leap years: 2026-01-01 12:00:00
// moved by -43201 s gives 2025-12-31 23:59:59.
engine::LocalTime addSeconds(const engine::LocalTime& time, std::int64_t seconds) {
    using namespace std::chrono;
    const sys_days day{year{time.year} / month{static_cast<unsigned>(time.month)} / std::chrono::day{static_cast<unsigned>(time.day)}};
    const auto moment = sys_seconds{day} + hours{time.hour} + minutes{time.minute} + std::chrono::seconds{time.second} +
                        std::chrono::seconds{seconds};
    // floor rounds towards the past, so the time of day stays non-negative even for moments before
    // 1970.
    const sys_days newDay = floor<days>(moment);
    const year_month_day date{newDay};
    const hh_mm_ss clock{moment - newDay};
    return engine::LocalTime{static_cast<int>(date.year()),      static_cast<int>(static_cast<unsigned>(date.month())),
                             static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(clock.hours().count()),
                             static_cast<int>(clock.minutes().count()), static_cast<int>(clock.seconds().count())};
}

engine::LocalTime SimulatedSystemInfo::localTime() const {
    // Whole seconds only: frames 0 to 39 show the start time, frame 40 shows one second more.
    return addSeconds(start_, static_cast<std::int64_t>(frames_ / kFramesPerSecond));
}

void GalleryEvents::add(GalleryEvent event) {
    if (kept_.size() < kKept) {
        kept_.push_back(std::move(event));
    }
    // Counted even when not kept: after 1001 events, kept() holds 1000 and leftOut() is 1.
    ++count_;
}

void PlaceholderCapture::capture(const std::filesystem::path& file) {
    // Only the record is capped; the queue below takes the file regardless, so later captures are
    // still written.
    if (requests_.size() < GalleryEvents::kKept) {
        requests_.push_back(file);
    }
    pending_.push_back(file);
}

void PlaceholderCapture::afterFrame(std::uint64_t frame) {
    for (const auto& file : pending_) {
        if (writePlaceholder(file)) {
            written_.add(GalleryEvent{frame, file, {}});
        }
    }
    // A file that failed to write is dropped as well, not tried again next frame.
    pending_.clear();
}

void RecordingGallery::scanFile(const std::filesystem::path& file) {
    scans_.add(GalleryEvent{frame_, file, {}});
}

std::string RecordingGallery::insertImage(const std::filesystem::path& file, std::string_view title,
                                          std::string_view description) {
    (void)description;
    std::error_code error;
    // With the error code, a file that cannot be examined is refused instead of throwing.
    if (refuseInserts_ || !std::filesystem::is_regular_file(file, error)) {
        return {};
    }
    inserts_.add(GalleryEvent{frame_, file, std::string(title)});
    // The number comes from count(), not from the kept list, so addresses stay distinct past
    // kKept. It is read after add(), which makes the first one 1; refused inserts use up no
    // number.
    return "content://media/external/images/media/" + std::to_string(inserts_.count());
}

}  // namespace headless
