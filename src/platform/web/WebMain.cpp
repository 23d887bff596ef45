#include "platform/web/WebMain.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "platform/web/BrowserEvents.h"
#include "platform/web/PageQueries.h"
#include "platform/web/WebHost.h"

namespace web {

namespace {

// clang-format off
EM_JS(void, jsQueryParameter, (const char* name, char* value, int size), {
    stringToUTF8(new URLSearchParams(location.search).get(UTF8ToString(name)) || "", value, size);
});
EM_JS(void, jsShowFailure, (const char* reason), {
    window.dispatchEvent(new CustomEvent('gapwing-failed', { detail: UTF8ToString(reason) }));
});
// clang-format on

std::string queryParameter(const char* name) {
    char value[64];
    jsQueryParameter(name, value, sizeof value);
    return value;
}

// A scene named in the address only ever names a file of the shipped
// scenes folder: letters and digits, nothing that could leave it.
bool plainSceneName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
}

void applyAddress(WebHostConfig& config) {
    if (const std::string scene = queryParameter("scene"); plainSceneName(scene)) {
        config.startScene = scene;
    }
    config.waitForGpu = queryParameter("timing") == "gpu";
    config.houseAds = queryParameter("ads") != "off";
    const std::string seed = queryParameter("seed");
    std::uint64_t value = 0;
    const auto [end, problem] = std::from_chars(seed.data(), seed.data() + seed.size(), value);
    if (!seed.empty() && problem == std::errc() && end == seed.data() + seed.size()) {
        config.seed = value;
    }
}

EM_BOOL animationFrame(double nowMs, void* data) {
    auto* host = static_cast<WebHost*>(data);
    if (host->onAnimationFrame(nowMs)) {
        return EM_TRUE;
    }
    delete host;  // the game quit: the page shows how to start again
    return EM_FALSE;
}

}  // namespace

int runWebPage(const WebGame& game) {
    WebHostConfig config;
    config.registerComponents = game.registerComponents;
    config.microphoneSwitch = game.microphoneSwitch;
    config.buzzes = game.buzzes;
    config.keepScreenAwake = game.keepScreenAwake;
    applyAddress(config);
    std::string error;
    std::unique_ptr<WebHost> host = WebHost::create(config, error);
    if (!host) {
        jsShowFailure(error.c_str());
        return 1;
    }
    listenToPage(*host);
    answerPageQueries(*host);
    // From here the page owns the host until the game quits or the page closes.
    emscripten_request_animation_frame_loop(animationFrame, host.release());
    return 0;
}

}  // namespace web
