#include "sim/InputReplay.h"

namespace sim {

namespace {

using namespace platform::input_event;
using platform::InputEvent;
using platform::InputScript;

struct Replayer {
    headless::Platform& platform;
    const InputEvent& event;

    std::optional<std::string> operator()(const Touch& touch) const {
        engine::Input& input = platform.input();
        switch (touch.action) {
        case TouchAction::Begin:
            input.touchBegin(touch.fingerId, touch.position);
            break;
        case TouchAction::Move:
            input.touchMove(touch.fingerId, touch.position);
            break;
        case TouchAction::End:
            input.touchEnd(touch.fingerId, touch.position);
            break;
        case TouchAction::Cancel:
            input.touchCancel(touch.fingerId, touch.position);
            break;
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Mouse& mouse) const {
        engine::Input& input = platform.input();
        const glm::vec2 at = mouse.position.value_or(input.mousePosition());
        constexpr int primary = 0;
        switch (mouse.action) {
        case MouseAction::Down:
            input.mouseDown(primary, at);
            break;
        case MouseAction::Up:
            input.mouseUp(primary, at);
            break;
        case MouseAction::Move:
            input.mouseMove(at);
            break;
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Back&) const {
        platform.input().backKey();
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Press& press) const {
        if (!platform.world().pressButton(press.objectName)) {
            return "\"" + InputScript::describe(event) + "\" (line " + std::to_string(event.line) +
                   "): no button of that name in the scene";
        }
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Focus& focus) const {
        if (!focus.hasFocus) {
            platform.input().releaseAll();  // a window losing focus drops its presses
        }
        platform.world().setApplicationFocus(focus.hasFocus);
        return std::nullopt;
    }

    std::optional<std::string> operator()(const ReleaseAll&) const {
        platform.input().releaseAll();
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Screen& screen) const {
        platform.input().setScreenSize(screen.width, screen.height);
        return std::nullopt;
    }

    std::optional<std::string> operator()(const MicLevel& level) const {
        platform.microphone().setAmplitude(level.amplitude);
        return std::nullopt;
    }

    std::optional<std::string> operator()(const MicSamples& block) const {
        platform.microphone().feed(block.samples);
        return std::nullopt;
    }

    std::optional<std::string> operator()(const Ad& ad) const {
        platform::AdvertisingSdk& sdk = platform.advertising();
        bool done = true;
        switch (ad.action) {
        case Ad::Action::FailLoad:
            sdk.setLoadFailure(ad.format, ad.message);
            break;
        case Ad::Action::LoadOk:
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
            return "\"" + InputScript::describe(event) + "\" (line " + std::to_string(event.line) +
                   "): no " + platform::AdvertisingSdk::formatName(ad.format) + " advertisement in a state for it";
        }
        return std::nullopt;
    }
};

}  // namespace

std::optional<std::string> replayInputEvent(const platform::InputEvent& event, headless::Platform& platform) {
    return std::visit(Replayer{platform, event}, event.action);
}

}  // namespace sim
