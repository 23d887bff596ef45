// The game in a browser page: the web host with the game's components.

#include <string>

#include "engine/World.h"
#include "flow/GameComponents.h"
#include "flow/MainGameScript.h"
#include "flow/StageScore.h"
#include "flow/StoredKeys.h"
#include "platform/web/WebMain.h"
#include "player/Player_1_3DScript.h"
#include "player/Player_2_3DScript.h"

namespace {

// A short buzz when something is hit, a long one when the craft is lost.
constexpr int kHitBuzzMs = 40;
constexpr int kLossBuzzMs = 300;

// The screen stays on while a stage is played, not while it is paused, over
// or between stages.
bool stageBeingPlayed(const engine::World& world) {
    const game::MainGameScript* controller = world.findComponent<game::MainGameScript>();
    if (controller == nullptr || controller->PAUSE || controller->STOP) {
        return false;
    }
    return world.findComponent<game::Player_1_3DScript>() != nullptr ||
           world.findComponent<game::Player_2_3DScript>() != nullptr;
}

}  // namespace

int main() {
    web::WebGame game;
    game.registerComponents = game::registerGameComponents;
    game.microphoneSwitch = std::string(game::keys::kMicrophone);
    game.buzzes = {{"sfx_hit", kHitBuzzMs}, {"sfx_dead", kLossBuzzMs}};
    game.keepScreenAwake = stageBeingPlayed;
    game.stageScore = game::stageScore;
    return web::runWebPage(game);
}
