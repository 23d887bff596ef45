#include "autopilot/Autopilot.h"

#include "autopilot/AutopilotMenus.h"
#include "autopilot/AutopilotTarget.h"

namespace autopilot {

Autopilot::Autopilot(AutopilotOptions options) : options_(options), steering_(options.steering) {}

void Autopilot::beforeFrame(engine::World& world, engine::Input& input) {
    if (world.activeSceneName() != scene_) {
        onNewScene(world.activeSceneName(), input);
    }
    ++framesInScene_;
    if (const std::optional<FieldView> field = reader_.read(world)) {
        setPressed(steering_.choosePress(*field, chooseTarget(*field)), input);
        return;
    }
    setPressed(false, input);
    if (options_.playMenus) {
        playMenu(world);
    }
}

void Autopilot::onNewScene(const std::string& scene, engine::Input& input) {
    scene_ = scene;
    framesInScene_ = 0;
    reader_.forget();
    setPressed(false, input);
}

void Autopilot::playMenu(engine::World& world) {
    const std::optional<MenuChoice> choice = menuChoiceFor(scene_, options_);
    const int delay = options_.menuDelayFrames < 1 ? 1 : options_.menuDelayFrames;
    // Pressed once the menu has been seen for a moment, and again now and
    // then in case a press was refused (an advertisement in the way).
    if (!choice || framesInScene_ % delay != 0) {
        return;
    }
    if (engine::GameObject* button = findMenuButton(world, *choice)) {
        world.pressButton(*button);
    }
}

void Autopilot::setPressed(bool press, engine::Input& input) {
    if (press == pressing_) {
        return;  // only the edges count: the craft keeps its state in between
    }
    pressing_ = press;
    const glm::vec2 at = pressPosition(input);
    if (options_.pointer == AutopilotOptions::Pointer::Touch) {
        press ? input.touchBegin(kFingerId, at) : input.touchEnd(kFingerId, at);
    } else {
        press ? input.mouseDown(0, at) : input.mouseUp(0, at);
    }
}

glm::vec2 Autopilot::pressPosition(const engine::Input& input) const {
    if (options_.pressPosition.x < 0.0f || options_.pressPosition.y < 0.0f) {
        return {input.screenWidth() * 0.5f, input.screenHeight() * 0.5f};
    }
    return options_.pressPosition;
}

}  // namespace autopilot
