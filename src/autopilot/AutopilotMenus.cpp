/*
 * Picks the menu button that moves the bot on from a scene, then looks for it among the world's
 * objects. MenuChoice carries the result of the first step into the second, so buttons are matched
 * by what they call when clicked.
 */
#include "autopilot/AutopilotMenus.h"

#include <algorithm>

namespace autopilot {

namespace {

MenuChoice levelChoice(const AutopilotOptions& options) {
    switch (options.level) {
    case AutopilotOptions::LevelChoice::Preset:
        return {"OnButtonLevelPressed", options.levelNumber};
    case AutopilotOptions::LevelChoice::Custom:
        return {"OnButtonLevelCustomPressed", std::nullopt};
    case AutopilotOptions::LevelChoice::Stage:
        break;
    }
    // Reached through the Stage case, and also by a level value outside the enum.
    return {"OnButtonStagePressed", options.levelNumber};
}

}  // namespace

std::optional<MenuChoice> menuChoiceFor(const std::string& scene, const AutopilotOptions& options) {
    if (scene == "Intro") {
        return MenuChoice{"OnButtonPlayPressed", std::nullopt};
    }
    if (scene == "Level") {
        return levelChoice(options);
    }
    if (scene == "Custom") {
        return MenuChoice{"OnButtonOkPressed", std::nullopt};
    }
    if (scene == "Over" || scene == "Share" || scene == "ShareIOS") {
        return MenuChoice{"OnButtonRestartPressed", std::nullopt};
    }
    return std::nullopt;
}

engine::GameObject* findMenuButton(const engine::World& world, const MenuChoice& choice) {
    const auto matches = [&choice](const engine::ButtonBinding& binding) {
        // A choice without an argument accepts whatever argument the binding has.
        return binding.handler == choice.handler && (!choice.argument || binding.argument == *choice.argument);
    };
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy() || !object->button || !object->button->interactable) {
            continue;
        }
        const auto& bindings = object->button->onClick;
        // One matching binding is enough, even if the button calls other handlers too.
        if (std::any_of(bindings.begin(), bindings.end(), matches)) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace autopilot
