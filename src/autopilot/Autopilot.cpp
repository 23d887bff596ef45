/*
 * Turns each frame's view of the scene into pointer presses and releases, or into menu button
 * presses. beforeFrame leads: a readable field goes to the steering, or to playLanes for a craft
 * with lanes; without one the press is let go and the menus may be played. pressing_ mirrors what
 * was last sent to the input, so setPressed and releaseAsSwipe both have to update it.
 */
#include "autopilot/Autopilot.h"

#include "autopilot/AutopilotLanes.h"
#include "autopilot/AutopilotMenus.h"
#include "autopilot/AutopilotTarget.h"
#include "engine/FieldAccess.h"
#include "player/SwipeGestureScript.h"

namespace autopilot {

Autopilot::Autopilot(AutopilotOptions options)
    : options_(options), steering_(options.steering), laneSteering_(options.laneSteering) {}

void Autopilot::beforeFrame(engine::World& world, engine::Input& input) {
    if (world.activeSceneName() != scene_) {
        onNewScene(world.activeSceneName(), input);
    }
    ++framesInScene_;
    if (const FieldView* field = reader_.read(world)) {
        if (field->craft.lanes) {
            playLanes(*field, world, input);
        } else {
            setPressed(steering_.choosePress(*field, chooseTarget(*field)), input);
        }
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
    // A swipe still waiting is dropped first; the plain release below then ends its press.
    swipeToRelease_.reset();
    setPressed(false, input);
}

void Autopilot::playLanes(const FieldView& field, engine::World& world, engine::Input& input) {
    if (swipeToRelease_) {
        releaseAsSwipe(*swipeToRelease_, world, input);
        swipeToRelease_.reset();
        return;
    }
    const LaneChoice lane = chooseLane(field, laneSteering_, pressing_);
    if (lane.swipe) {
        // A press already held went down at the press position, so letting go at the offset
        // completes the swipe this frame.
        if (pressing_) {
            releaseAsSwipe(*lane.swipe, world, input);
        } else {
            // A swipe starts with a press, which lifts the craft for a frame.
            setPressed(true, input);
            swipeToRelease_ = lane.swipe;
        }
        return;
    }
    setPressed(lane.press, input);
}

void Autopilot::releaseAsSwipe(int code, const engine::World& world, engine::Input& input) {
    const float width = static_cast<float>(input.screenWidth());
    // Half as far again as the threshold, measured on a screen 640 wide.
    float threshold = 100.0f;
    for (const auto& object : world.objects()) {
        if (engine::Component* swipe = object->getComponent(game::SwipeGestureScript::kTypeName)) {
            threshold = engine::FieldAccess(*swipe).get("SWIPE_THRESHOLD", threshold);
            break;
        }
    }
    // With a threshold of 100 on a screen 1280 wide: 100 * 1.5 * 1280 / 640 = 300 pixels.
    const float reach = threshold * 1.5f * width / 640.0f;
    // Indexed by the lane code, which must be 0 to 3: left, right, up, down.
    const glm::vec2 offsets[] = {{-reach, 0.0f}, {reach, 0.0f}, {0.0f, reach}, {0.0f, -reach}};
    const glm::vec2 at = pressPosition(input) + offsets[code];
    // Set directly, because setPressed would release where the press went down and no swipe would
    // be seen.
    pressing_ = false;
    if (options_.pointer == AutopilotOptions::Pointer::Touch) {
        input.touchEnd(kFingerId, at);
    } else {
        input.mouseUp(0, at);
    }
}

void Autopilot::playMenu(engine::World& world) {
    const std::optional<MenuChoice> choice = menuChoiceFor(scene_, options_);
    // At least 1, since the delay is a divisor below. A delay of 40 presses at frames 40, 80, 120
    // and so on.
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
    // One negative coordinate is enough to choose the middle of the current screen.
    if (options_.pressPosition.x < 0.0f || options_.pressPosition.y < 0.0f) {
        return {input.screenWidth() * 0.5f, input.screenHeight() * 0.5f};
    }
    return options_.pressPosition;
}

}  // namespace autopilot
