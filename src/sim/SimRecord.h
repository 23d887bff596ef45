#pragma once

// What a simulator run keeps for its summary, and the summary itself: the
// last line of standard output, one JSON object (see docs/cli.md).

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "platform/common/AdvertisingSdk.h"
#include "sim/BoundedRecord.h"
#include "sim/SimJson.h"

namespace headless {
class RecordingLog;
}  // namespace headless

namespace sim {

class SimRecord {
public:
    struct SceneLoad {
        std::int64_t frame;
        std::string scene;
    };
    struct LogLine {
        std::int64_t frame;
        std::string line;
    };

    /// Each record keeps its first `kept` entries and counts the rest.
    explicit SimRecord(std::size_t kept = kKeptRecordEntries) : loads_(kept), log_(kept), notes_(kept) {}

    void sceneLoaded(std::int64_t frame, const std::string& scene) { loads_.add({frame, scene}); }
    /// Takes the log lines written since the last call as lines of `frame`.
    void collectLog(std::int64_t frame, headless::RecordingLog& log);
    /// Something the simulator itself noticed (an input event that found
    /// nothing to act on).
    void note(std::int64_t frame, std::string text);
    void frameDone(std::int64_t frame) { frames_ = frame; }

    std::int64_t frames() const { return frames_; }
    const std::vector<SceneLoad>& loads() const { return loads_.entries(); }
    const std::vector<LogLine>& logLines() const { return log_.entries(); }

    /// Writes the summary line: one JSON object and a newline. A record that
    /// left entries out says how many under "leftOut" (absent when none did).
    void writeSummary(std::ostream& out, const std::string& finalScene, bool quit, std::uint64_t seed,
                      const engine::SettingsStore& settings, const platform::AdvertisingSdk& advertising,
                      const Json& gallery) const;

private:
    std::int64_t frames_ = 0;
    BoundedRecord<SceneLoad> loads_;
    BoundedRecord<LogLine> log_;
    BoundedRecord<LogLine> notes_;
};

}  // namespace sim
