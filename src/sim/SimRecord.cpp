#include "sim/SimRecord.h"

#include "engine/JsonText.h"

#include "platform/headless/HeadlessServices.h"

namespace sim {

void SimRecord::collectLog(std::int64_t frame, headless::RecordingLog& log) {
    for (std::string& line : log.take()) {
        log_.add({frame, std::move(line)});
    }
}

void SimRecord::note(std::int64_t frame, std::string text) { notes_.add({frame, std::move(text)}); }

namespace {

// Writes `items` as a JSON array, one element at a time, so that a long run's
// records never stand twice in memory as a whole JSON tree.
template <class Item, class ToJson>
void writeArray(std::ostream& out, const std::vector<Item>& items, ToJson toJson) {
    out << '[';
    for (std::size_t index = 0; index < items.size(); ++index) {
        // The comma goes before each element but the first, so no items give [] and two give
        // [a,b].
        out << (index == 0 ? "" : ",") << engine::dumpJsonText(toJson(items[index]));
    }
    out << ']';
}

// Pass `first` for the key right after an opening brace; otherwise a stray comma makes the line
// invalid.
void writeKey(std::ostream& out, const char* key, bool first = false) {
    out << (first ? "" : ",") << engine::dumpJsonText(Json(key)) << ':';
}

// As dumping the object would write it, one key at a time: building it first
// would look up every key among those before it.
void writeSettings(std::ostream& out, const engine::SettingsStore& settings) {
    out << '{';
    bool first = true;
    for (const auto& [key, value] : settings.snapshot()) {
        out << (first ? "" : ",") << engine::dumpJsonText(Json(key)) << ':' << value;
        first = false;
    }
    out << '}';
}

}  // namespace

// The same text as dumping one JSON object {"summary": {...}} would give.
void SimRecord::writeSummary(std::ostream& out, const std::string& finalScene, bool quit, std::uint64_t seed,
                             const engine::SettingsStore& settings, const platform::AdvertisingSdk& advertising,
                             const Json& gallery) const {
    const auto framed = [](const char* key) {
        return [key](const LogLine& line) { return Json{{"frame", line.frame}, {key, line.line}}; };
    };
    out << "{\"summary\":{";
    writeKey(out, "frames", true);
    out << engine::dumpJsonText(Json(frames_));
    writeKey(out, "scene");
    out << engine::dumpJsonText(Json(finalScene));
    writeKey(out, "quit");
    out << engine::dumpJsonText(Json(quit));
    writeKey(out, "seed");
    out << engine::dumpJsonText(Json(seed));
    writeKey(out, "loads");
    writeArray(out, loads_.entries(), [](const SceneLoad& load) { return Json{{"frame", load.frame}, {"scene", load.scene}}; });
    writeKey(out, "log");
    writeArray(out, log_.entries(), framed("line"));
    writeKey(out, "settings");
    writeSettings(out, settings);
    writeKey(out, "notes");
    writeArray(out, notes_.entries(), framed("note"));
    writeKey(out, "ads");
    writeArray(out, advertising.calls(), [](const platform::AdCall& call) {
        return Json{{"frame", call.frame}, {"call", call.call}, {"format", call.format}, {"detail", call.detail}};
    });
    writeKey(out, "gallery");
    out << engine::dumpJsonText(gallery);
    const Json leftOut{{"loads", loads_.leftOut()},
                       {"log", log_.leftOut()},
                       {"notes", notes_.leftOut()},
                       {"ads", advertising.callsLeftOut()}};
    if (loads_.leftOut() + log_.leftOut() + notes_.leftOut() + advertising.callsLeftOut() > 0) {
        writeKey(out, "leftOut");
        out << engine::dumpJsonText(leftOut);
    }
    out << "}}\n";
}

}  // namespace sim
