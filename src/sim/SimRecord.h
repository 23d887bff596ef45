#pragma once

// What a simulator run keeps for its summary, and the summary itself: the
// last line of standard output, one JSON object (see docs/cli.md).

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/SettingsStore.h"
#include "platform/common/AdvertisingSdk.h"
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

    void sceneLoaded(std::int64_t frame, const std::string& scene) { loads_.push_back({frame, scene}); }
    /// Takes the log lines written since the last call as lines of `frame`.
    void collectLog(std::int64_t frame, headless::RecordingLog& log);
    /// Something the simulator itself noticed (an input event that found
    /// nothing to act on).
    void note(std::int64_t frame, std::string text);
    void frameDone(std::int64_t frame) { frames_ = frame; }

    std::int64_t frames() const { return frames_; }
    const std::vector<SceneLoad>& loads() const { return loads_; }
    const std::vector<LogLine>& logLines() const { return log_; }

    /// Writes the summary line: one JSON object and a newline.
    void writeSummary(std::ostream& out, const std::string& finalScene, bool quit, std::uint64_t seed,
                      const engine::SettingsStore& settings, const std::vector<platform::AdCall>& adCalls,
                      const Json& gallery) const;

private:
    std::int64_t frames_ = 0;
    std::vector<SceneLoad> loads_;
    std::vector<LogLine> log_;
    std::vector<LogLine> notes_;
};

}  // namespace sim
