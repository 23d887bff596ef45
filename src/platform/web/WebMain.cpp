#include "platform/web/WebMain.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/PrintableText.h"
#include "platform/web/BrowserEvents.h"
#include "platform/web/PageQueries.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebReplays.h"

namespace web {

namespace {

// clang-format off
EM_JS(int, jsQueryParameter, (const char* name, char* value, int size), {
    const text = new URLSearchParams(location.search).get(UTF8ToString(name)) || "";
    stringToUTF8(text, value, size);
    return lengthBytesUTF8(text);
});
EM_JS(void, jsPageWarning, (const char* line), {
    console.warn(UTF8ToString(line));
});
EM_JS(void, jsShowFailure, (const char* reason), {
    window.dispatchEvent(new CustomEvent('gapwing-failed', { detail: UTF8ToString(reason) }));
});
EM_JS(void, jsShowReplayFailure, (const char* reason), {
    window.dispatchEvent(new CustomEvent('gapwing-replay-failed', { detail: UTF8ToString(reason) }));
});
// clang-format on

// A value too long for the buffer is refused whole: a cut one could name
// something else.
std::optional<std::string> queryParameter(const char* name) {
    char value[256];
    if (jsQueryParameter(name, value, sizeof value) >= static_cast<int>(sizeof value)) {
        return std::nullopt;
    }
    return std::string(value);
}

std::string queryValue(const char* name) { return queryParameter(name).value_or(std::string()); }

// A scene named in the address only ever names a file of the shipped
// scenes folder: letters and digits, nothing that could leave it.
bool plainSceneName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
}

bool shippedScene(const WebHostConfig& config, const std::string& name) {
    std::error_code ignored;
    return plainSceneName(name) &&
           std::filesystem::is_regular_file(config.shippedDataDir / "scenes" / (name + ".json"), ignored);
}

// An unknown scene opens the title, as the desktop refuses an unknown --scene.
void applyScene(WebHostConfig& config) {
    const std::optional<std::string> scene = queryParameter("scene");
    if (scene && scene->empty()) {
        return;
    }
    if (scene && shippedScene(config, *scene)) {
        config.startScene = *scene;
        return;
    }
    const std::string shown = engine::printable(scene.value_or("(a name too long)"));
    jsPageWarning(("Gapwing: there is no scene \"" + shown + "\"; opening " + config.startScene).c_str());
}

// ?replay=NAME watches a kept replay instead of playing; one that cannot
// be played is one line on the page.
bool applyReplay(WebHostConfig& config) {
    const std::optional<std::string> name = queryParameter("replay");
    if (name && name->empty()) {
        return true;
    }
    std::string error;
    if (name) {
        config.playback = WebReplays::open(config.replaysDir, *name, config.shippedDataDir, error);
    } else {
        error = "the replay's name is too long";
    }
    if (!config.playback) {
        jsShowReplayFailure(error.c_str());
        return false;
    }
    return true;
}

void applyAddress(WebHostConfig& config) {
    applyScene(config);
    config.waitForGpu = queryValue("timing") == "gpu";
    config.houseAds = queryValue("ads") != "off";
    const std::string seed = queryValue("seed");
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
    config.stageScore = game.stageScore;
    applyAddress(config);
    if (!applyReplay(config)) {
        return 1;
    }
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
