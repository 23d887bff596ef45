#include "sim/SimRecord.h"

#include "platform/headless/HeadlessServices.h"

namespace sim {

void SimRecord::collectLog(std::int64_t frame, const headless::RecordingLog& log) {
    const std::vector<std::string>& lines = log.lines();
    for (; logLinesTaken_ < lines.size(); ++logLinesTaken_) {
        log_.push_back({frame, lines[logLinesTaken_]});
    }
}

void SimRecord::note(std::int64_t frame, std::string text) { notes_.push_back({frame, std::move(text)}); }

namespace {

Json framedLines(const std::vector<SimRecord::LogLine>& lines, const char* key) {
    Json list = Json::array();
    for (const SimRecord::LogLine& line : lines) {
        list.push_back(Json{{"frame", line.frame}, {key, line.line}});
    }
    return list;
}

}  // namespace

Json SimRecord::summary(const std::string& finalScene, bool quit, std::uint64_t seed,
                        const engine::SettingsStore& settings) const {
    Json loads = Json::array();
    for (const SceneLoad& load : loads_) {
        loads.push_back(Json{{"frame", load.frame}, {"scene", load.scene}});
    }
    Json stored = Json::object();
    for (const auto& [key, value] : settings.snapshot()) {
        stored[key] = value;
    }
    Json body = Json::object();
    body["frames"] = frames_;
    body["scene"] = finalScene;
    body["quit"] = quit;
    body["seed"] = seed;
    body["loads"] = std::move(loads);
    body["log"] = framedLines(log_, "line");
    body["settings"] = std::move(stored);
    body["notes"] = framedLines(notes_, "note");
    return Json{{"summary", std::move(body)}};
}

}  // namespace sim
