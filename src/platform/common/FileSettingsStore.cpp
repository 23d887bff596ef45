#include "platform/common/FileSettingsStore.h"

#include <chrono>
#include <ctime>
#include <system_error>

#include "engine/PrintableText.h"
#include "engine/BoundedFile.h"
#include "platform/common/AtomicFile.h"
#include "platform/common/SettingsFiles.h"
#include "platform/common/SettingsFormat.h"

namespace engine {

namespace {

// UTC, so that copies sort by the moment they were found.
std::string wallClockStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char stamp[32] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &parts);
    return stamp;
}

}  // namespace

FileSettingsStore::FileSettingsStore(FileSettingsConfig config)
    : filePath_(config.dataDir / config.fileName), log_(std::move(config.log)), stamp_(std::move(config.timeStamp)) {
    std::error_code error;
    std::filesystem::create_directories(config.dataDir, error);
    if (error) {
        saveRefusal_ = "the folder " + config.dataDir.string() + " cannot be used";
        report("Settings: cannot use the folder " + config.dataDir.string() + " (" + error.message() +
               "); settings will not be kept after the game closes");
        return;
    }
    load();
}

bool FileSettingsStore::save() {
    const std::string failure = "Settings: could not save " + filePath_.string() + ": ";
    if (saveRefusal_) {
        report(failure + *saveRefusal_);
        return false;
    }
    if (values().size() > settings_format::kMaxKeys) {
        // The file could not be read back.
        report(failure + "more than " + std::to_string(settings_format::kMaxKeys) + " keys");
        return false;
    }
    const std::optional<std::string> text = settings_format::format(values());
    if (!text) {
        report(failure + "a key is not valid UTF-8");
        return false;
    }
    if (const std::optional<std::string> error = platform::writeAtomically(filePath_, *text)) {
        report(failure + *error);
        return false;
    }
    return true;
}

void FileSettingsStore::load() {
    // A save killed before its rename leaves only a temporary file, which
    // never holds the committed settings.
    // Another running copy of the game may be saving here: only the
    // temporaries of writers that are gone are removed.
    platform::removeLeftoverTemporaries(filePath_);
    const BoundedRead read = readBoundedFile(filePath_, kSettingsFileLimit);
    if (read.status == BoundedRead::Status::Missing) {
        return;
    }
    if (!read.read()) {
        takeDamagedFileAside(read.problem());
        return;
    }
    settings_format::ParseResult parsed = settings_format::parse(read.text);
    if (!parsed.values) {
        takeDamagedFileAside("is damaged (" + parsed.problem + ")");
        return;
    }
    replaceValues(std::move(*parsed.values));
}

void FileSettingsStore::takeDamagedFileAside(const std::string& whatIsWrong) {
    const std::string found = "Settings: " + filePath_.string() + " " + whatIsWrong;
    std::string error;
    if (const auto copy = settings_files::moveAside(filePath_, ".damaged-" + (stamp_ ? stamp_() : wallClockStamp()), error)) {
        report(found + "; moved it to " + copy->string() + " and started from defaults");
        return;
    }
    // Saving now would overwrite the only copy of whatever the file held.
    saveRefusal_ = "the damaged file there could not be moved aside";
    report(found + " and could not be moved aside (" + error +
           "); started from defaults and will not save over it");
}

// Paths and reasons may hold any bytes; the line goes to a terminal or into
// JSON.
void FileSettingsStore::report(const std::string& line) const {
    if (log_) {
        log_(printable(line));
    }
}

}  // namespace engine
