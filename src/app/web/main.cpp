// The game in a browser page: the web host with the game's components.

#include <string>

#include "flow/GameComponents.h"
#include "flow/StoredKeys.h"
#include "platform/web/WebMain.h"

int main() {
    web::WebGame game;
    game.registerComponents = game::registerGameComponents;
    game.microphoneSwitch = std::string(game::keys::kMicrophone);
    return web::runWebPage(game);
}
