/*
 * Routes one input event to the part of the host that reacts to it. deliverInputEvent visits the
 * event's action with a Deliverer, whose overload for the held alternative calls the engine input,
 * the world, the advertising SDK or a microphone callback. Only button presses and advertising
 * events can come back with a note, which quotes the event through InputScript::describe and gives
 * its script line. Nothing is kept between calls, so the order and timing of events rest with the
 * caller.
 */
#include "platform/common/InputEventDelivery.h"

namespace platform {

namespace {

using namespace input_event;

// Holds references only, so it must not outlive the event and the targets; deliverInputEvent
// builds it as a temporary for a single visit. A new alternative in InputAction needs an overload
// here, or the std::visit call does not compile.
struct Deliverer {
    const EventTargets& to;
    const InputEvent& event;

    std::optional<std::string> operator()(const Touch& touch) const {
        switch (touch.action) {
        case TouchAction::Begin:
            to.input.touchBegin(touch.fingerId, touch.position);
            break;
        case TouchAction::Move:
            to.input.touchMove(touch.fingerId, touch.position);
            break;
        case TouchAction::End:
            to.input.touchEnd(touch.fingerId, touch.position);
            break;
        case TouchAction::Cancel:
            to.input.touchCancel(touch.fingerId, touch.position);
            break;
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Mouse& mouse) const {
        // A line such as "20 mouse down" carries no position, so the input's current
        // mousePosition() stands in for it.
        const glm::vec2 at = mouse.position.value_or(to.input.mousePosition());
        constexpr int primary = 0;
        switch (mouse.action) {
        case MouseAction::Down:
            to.input.mouseDown(primary, at);
            break;
        case MouseAction::Up:
            to.input.mouseUp(primary, at);
            break;
        case MouseAction::Move:
            to.input.mouseMove(at);
            break;
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Back&) const {
        to.input.backKey();
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Press& press) const {
        if (!to.world.pressButton(press.objectName)) {
            return "\"" + InputScript::describe(event) + "\" (line " + std::to_string(event.line) +
                   "): no button of that name in the scene";
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Focus& focus) const {
        // Presses are released before the world learns of the lost focus; gaining focus releases
        // nothing.
        if (!focus.hasFocus) {
            to.input.releaseAll();  // a window losing focus drops its presses
        }
        to.world.setApplicationFocus(focus.hasFocus);
        return std::nullopt;
    }

    std::optional<std::string> operator()(const ReleaseAll&) const {
        to.input.releaseAll();
        return std::nullopt;
    }

    std::optional<std::string> operator()(const NewFrame&) const {
        to.input.newFrame();
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Screen& screen) const {
        to.input.setScreenSize(screen.width, screen.height);
        return std::nullopt;
    }

    std::optional<std::string> operator()(const MicLevel& level) const {
        // Both microphone callbacks may be left empty. Calling an empty std::function throws
        // std::bad_function_call, so the event is passed over without a note instead.
        if (to.micLevel) {
            to.micLevel(level.amplitude);
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const MicSamples& block) const {
        if (to.micSamples) {
            to.micSamples(block.samples);
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Ad& ad) const {
        AdvertisingSdk& sdk = to.advertising;
        // Stays true for the two load settings, whose calls give no answer here; the other actions
        // overwrite it with the SDK's result.
        bool done = true;
        switch (ad.action) {
        case Ad::Action::FailLoad:
            sdk.setLoadFailure(ad.format, ad.message);
            break;
        case Ad::Action::LoadOk:
            // A fail-load without text still passes an optional that holds an empty string, so it
            // stays distinct from this nullopt.
            sdk.setLoadFailure(ad.format, std::nullopt);
            break;
        case Ad::Action::Open:
            done = sdk.open(ad.format);
            break;
        case Ad::Action::Close:
            done = sdk.close(ad.format);
            break;
        case Ad::Action::Leave:
            done = sdk.leaveApplication(ad.format);
            break;
        case Ad::Action::Reward:
            done = sdk.earnReward(ad.format, ad.amount, ad.rewardType);
            break;
        case Ad::Action::FailShow:
            done = sdk.failToShow(ad.format, ad.message);
            break;
        }
        if (!done) {
            return "\"" + InputScript::describe(event) + "\" (line " + std::to_string(event.line) + "): no " +
                   AdvertisingSdk::formatName(ad.format) + " advertisement in a state for it";
        }
        return std::nullopt;
    }
};

}  // namespace

std::optional<std::string> deliverInputEvent(const InputEvent& event, const EventTargets& targets) {
    return std::visit(Deliverer{targets, event}, event.action);
}

}  // namespace platform
