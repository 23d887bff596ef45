/*
 * Log lines, the browser's name and storage writes cross into the page's JavaScript here, while
 * the clock comes from shared platform code.
 */
#include "platform/web/WebServices.h"

#include <emscripten.h>

#include "platform/common/LocalClock.h"

namespace web {

namespace {

// clang-format off
EM_JS(void, jsLog, (double frame, const char* line), { Module.webHost.frames.log(frame, UTF8ToString(line)); });
EM_JS(void, jsUserAgent, (char* text, int size), { stringToUTF8(navigator.userAgent, text, size); });
EM_JS(void, jsPersist, (), { Module.webHost.storage.persist(); });
// clang-format on

}  // namespace

// UTF8ToString reads up to a zero byte, which a string_view need not have, hence the copy.
void ConsoleLog::write(std::string_view line) { jsLog(static_cast<double>(frame_()), std::string(line).c_str()); }

std::string BrowserSystemInfo::operatingSystem() const {
    if (!described_.empty()) {
        return described_;
    }
    // stringToUTF8 cuts a longer agent to fit, terminator included.
    char agent[512];
    jsUserAgent(agent, sizeof agent);
    return "Web / API-29 (" + std::string(agent) + ")";
}

engine::LocalTime BrowserSystemInfo::localTime() const { return platform::localClockTime(); }

bool PersistedSettingsStore::save() {
    const bool saved = store_->save();
    // Runs after the store's save so the write-back includes it, and even when that save failed;
    // the result reports the store alone.
    persistDataFolder();
    return saved;
}

void persistDataFolder() { jsPersist(); }

}  // namespace web
