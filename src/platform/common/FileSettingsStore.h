#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/SettingsStore.h"

namespace engine {

/// Receives one line per call about a problem with the settings file.
using SettingsLog = std::function<void(std::string_view line)>;

/// Where a FileSettingsStore keeps its file and whom it tells about problems.
struct FileSettingsConfig {
    /// The folder of the file; created when missing.
    std::filesystem::path dataDir;
    std::string fileName = "settings.json";
    /// Kept and called for the store's whole life, so whatever it refers to
    /// must outlive the store. May be empty.
    SettingsLog log;
    /// The moment a damaged file is found, as its copy's name ends
    /// ("20270103T001500Z"); empty: the wall clock in UTC.
    std::function<std::string()> timeStamp;
};

/// The stored settings kept in one JSON file: an object of key -> integer,
/// keys sorted, one per line. A set is visible at once but stays in memory
/// until save(), which replaces the file atomically.
///
/// Construction never fails. A missing file is a fresh store. A damaged or
/// unreadable file is renamed to `<file>.damaged-<UTC time>` (never over an
/// earlier copy) and the store starts empty. A folder that cannot be used
/// leaves a store that works in memory and whose saves return false. Each of
/// these problems, and each failed save, is one line through the log.
class FileSettingsStore final : public MapSettingsStore {
public:
    explicit FileSettingsStore(FileSettingsConfig config);

    /// False, with one log line, when the file could not be replaced; the
    /// previous file is then left exactly as it was.
    bool save() override;

    /// The file that save() writes.
    const std::filesystem::path& filePath() const { return filePath_; }

private:
    void load();
    /// `whatIsWrong` completes "Settings: <file> ..." in the log line.
    void takeDamagedFileAside(const std::string& whatIsWrong);
    void report(const std::string& line) const;

    std::filesystem::path filePath_;
    SettingsLog log_;
    std::function<std::string()> stamp_;
    /// Set when saving must not touch the disk (folder unusable, or a damaged
    /// file that could not be moved aside and would be overwritten).
    std::optional<std::string> saveRefusal_;
};

}  // namespace engine
