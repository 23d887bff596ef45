#include "platform/web/WebReplays.h"

#include <cstring>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/PrintableText.h"
#include "platform/common/GameIdentity.h"
#include "platform/common/ReplayShelf.h"
#include "platform/web/WebHost.h"

namespace web {

namespace {

// clang-format off
EM_JS(void, jsLeavePlayback, (), { Module.webHost.replays.leave(); });
EM_JS(void, jsReplayProblem, (const char* line), { Module.webHost.replays.problem(UTF8ToString(line)); });
EM_JS(void, jsRunAccount, (const char* json), { Module.webHost.replays.account = UTF8ToString(json); });
// clang-format on

platform::GameIdentity shippedGame(const std::filesystem::path& shippedDataDir) {
    return platform::gameIdentity(shippedDataDir / "scenes", shippedDataDir / "templates");
}

}  // namespace

std::optional<platform::Replay> WebReplays::open(const std::filesystem::path& folder, const std::string& name,
                                                 const std::filesystem::path& shippedDataDir, std::string& error) {
    // Only a file of the replays folder, never a path that could leave it.
    if (!platform::ReplayShelf::isPlainName(name)) {
        error = "there is no kept replay \"" + engine::printable(name) + "\"";
        return std::nullopt;
    }
    platform::ReplayRead read = platform::readReplay(folder / (name + ".replay"), shippedGame(shippedDataDir));
    if (!read.replay) {
        error = read.error;
        return std::nullopt;
    }
    std::error_code ignored;
    const std::string& scene = read.replay->start.scene;
    if (!platform::ReplayShelf::isPlainName(scene) ||
        !std::filesystem::is_regular_file(shippedDataDir / "scenes" / (scene + ".json"), ignored)) {
        error = "the replay starts in a scene this game does not have, \"" + engine::printable(scene) + "\"";
        return std::nullopt;
    }
    return std::move(read.replay);
}

bool WebReplays::playbackKey(WebHost& host, const char* key) {
    platform::ReplayPlayback* playback = host.playback();
    if (playback == nullptr) {
        return false;
    }
    if (std::strcmp(key, "Escape") == 0 || std::strcmp(key, "GoBack") == 0) {
        leavePlayback();
    } else if (std::strcmp(key, " ") == 0 || std::strcmp(key, "p") == 0 || std::strcmp(key, "P") == 0) {
        playback->togglePause();
    } else if (std::strcmp(key, "1") == 0) {
        playback->setFast(false);
    } else if (std::strcmp(key, "4") == 0) {
        playback->setFast(true);
    } else {
        return false;
    }
    return true;
}

void WebReplays::leavePlayback() { jsLeavePlayback(); }

}  // namespace web

extern "C" {

// The page is about to go (to watch a replay, or away): the run so far is
// kept and the persistent folder written back.
EMSCRIPTEN_KEEPALIVE void web_replays_keep(web::WebHost* host) { host->keepRunSoFar(); }

// The largest replay the reader takes, so the page reads no more of a
// picked file than that.
EMSCRIPTEN_KEEPALIVE double web_replay_max_bytes() { return static_cast<double>(platform::kReplayMaxBytes); }

// Whether the file at `path` (one the player opened) is a replay this game
// plays; when not, the page is told why in one line.
EMSCRIPTEN_KEEPALIVE int web_replay_check(const char* path) {
    const platform::ReplayRead read =
        platform::readReplay(path, platform::gameIdentity("/data/scenes", "/data/templates"));
    if (!read.replay) {
        web::jsReplayProblem(read.error.c_str());
        return 0;
    }
    return 1;
}

// The playback bar's buttons: 0 pauses or goes on, 1 and 4 set the speed.
EMSCRIPTEN_KEEPALIVE void web_playback_control(web::WebHost* host, int control) {
    platform::ReplayPlayback* playback = host->playback();
    if (playback == nullptr) {
        return;
    }
    if (control == 0) {
        playback->togglePause();
    } else {
        playback->setFast(control == platform::ReplayPlayback::kFastSteps);
    }
}

// The browser's storage refused a write: the player is told over the game.
EMSCRIPTEN_KEEPALIVE void web_storage_problem(web::WebHost* host, const char* line) { host->showNotice(line); }

// What the run has come to, as the simulator's summary names it: frames,
// the scene, whether it quit, the seed, the stored settings and the calls
// into the advertising SDK (the page keeps the scene loads itself).
EMSCRIPTEN_KEEPALIVE void web_run_account(web::WebHost* host) {
    nlohmann::json ads = nlohmann::json::array();
    for (const platform::AdCall& call : host->core().advertising().calls()) {
        ads.push_back({{"frame", call.frame}, {"call", call.call}, {"format", call.format}, {"detail", call.detail}});
    }
    const engine::World& world = host->world();
    const nlohmann::json account{{"frames", world.frameCount()},
                                 {"scene", world.activeSceneName()},
                                 {"quit", world.quitRequested()},
                                 {"seed", host->seed()},
                                 {"settings", world.settings().snapshot()},
                                 {"ads", ads}};
    web::jsRunAccount(engine::dumpJsonText(account).c_str());
}

}
