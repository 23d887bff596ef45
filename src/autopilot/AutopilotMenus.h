#pragma once

#include <optional>
#include <string>

#include "autopilot/Autopilot.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace autopilot {

/// A menu button as the bot knows it: by the controller handler it calls
/// (and the argument, where that tells buttons apart), not by its name.
struct MenuChoice {
    std::string handler;
    std::optional<int> argument;
};

/// The button that leads on from `scene`: play on "Intro", the chosen stage
/// or preset on "Level", OK on "Custom", restart on "Over" and the share
/// scenes. None on any other scene.
std::optional<MenuChoice> menuChoiceFor(const std::string& scene, const AutopilotOptions& options);

/// The first active, pressable button bound to the choice, or nullptr.
engine::GameObject* findMenuButton(const engine::World& world, const MenuChoice& choice);

}  // namespace autopilot
