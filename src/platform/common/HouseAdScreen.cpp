/*
 * Derives the advertisement panels afresh from the SDK's state and the current frame, and turns
 * presses back into SDK calls. advanceTo sets the frame from which framesLeft computes the
 * countdown; that countdown decides the close button's look, whether a press closes, and when a
 * reward is earned. Both pressAt and back end in press, so the same closing rule applies to clicks
 * and the back key.
 */
#include "platform/common/HouseAdScreen.h"

#include <algorithm>

namespace platform {

namespace {

using Role = HouseAdPanel::Role;

HouseAdPanel panel(Role role, glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec4 color,
                   std::string text = {}, float fontSize = 32.0f) {
    HouseAdPanel made;
    made.role = role;
    made.rect = engine::UiRect{anchor, position, size};
    made.color = color;
    made.text.text = std::move(text);
    made.text.fontSize = fontSize;
    return made;
}

constexpr glm::vec4 kBannerColor{0.12f, 0.32f, 0.62f, 0.95f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.88f};
constexpr glm::vec4 kCardColor{0.16f, 0.42f, 0.78f, 1.0f};
constexpr glm::vec4 kCloseReady{0.85f, 0.25f, 0.2f, 1.0f};
constexpr glm::vec4 kCloseWaiting{0.35f, 0.35f, 0.4f, 1.0f};

}  // namespace

void HouseAdScreen::advanceTo(std::uint64_t frame) {
    frame_ = frame;
    const std::optional<AdvertisingSdk::FullScreen> shown = sdk_.fullScreen();
    // The rewardEarned check keeps later frames from earning the same reward again.
    if (shown && shown->format == engine::AdFormat::Rewarded && !shown->rewardEarned && framesLeft(*shown) == 0) {
        sdk_.earnReward(engine::AdFormat::Rewarded, kRewardAmount, kRewardType);
    }
}

int HouseAdScreen::framesLeft(const AdvertisingSdk::FullScreen& shown) const {
    const int countdown = shown.format == engine::AdFormat::Rewarded ? kRewardCountdownFrames
                                                                      : kInterstitialCountdownFrames;
    // The subtraction is unsigned and would wrap to a huge number if the advertisement opened on a
    // later frame than the one known here. A rewarded one opened at frame 100 has 150 frames left
    // at 150 and none from 300 on.
    const std::uint64_t passed = frame_ > shown.openedFrame ? frame_ - shown.openedFrame : 0;
    return static_cast<int>(std::max<std::int64_t>(0, countdown - static_cast<std::int64_t>(passed)));
}

std::vector<HouseAdPanel> HouseAdScreen::panels() const {
    std::vector<HouseAdPanel> shown;
    if (sdk_.visibleBanner()) {
        shown.push_back(panel(Role::Banner, bannerRect_.anchor, bannerRect_.position, bannerRect_.size, kBannerColor,
                              "GAPWING  -  TRY STAGE 10!", 30.0f));
    }
    const std::optional<AdvertisingSdk::FullScreen> cover = sdk_.fullScreen();
    if (!cover) {
        return shown;
    }
    const bool rewarded = cover->format == engine::AdFormat::Rewarded;
    const int left = framesLeft(*cover);
    // Rounds up at 40 frames a second: 41 frames left show as 2 and a single frame as 1, so a
    // running countdown never reads 0.
    const int seconds = (left + 39) / 40;
    // The order of these panels matters twice: later ones are drawn on top, and pressAt lets the
    // last match win. The backdrop must therefore precede the close button.
    shown.push_back(panel(Role::Backdrop, {0.5f, 0.5f}, {0.0f, 0.0f}, {720.0f, 1280.0f}, kShade));
    shown.push_back(panel(Role::Card, {0.5f, 0.5f}, {0.0f, 60.0f}, {600.0f, 700.0f}, kCardColor,
                          rewarded ? "WATCH TO EARN A REWARD" : "GAPWING  -  TEN STAGES, THREE LANES", 36.0f));
    std::string closeText;
    if (left > 0) {
        closeText = (rewarded ? "REWARD IN " : "CLOSE IN ") + std::to_string(seconds);
    } else {
        closeText = rewarded ? "REWARD EARNED - CLOSE" : "CLOSE";
    }
    shown.push_back(panel(Role::Close, {0.5f, 0.5f}, {0.0f, -400.0f}, {420.0f, 110.0f},
                          left > 0 ? kCloseWaiting : kCloseReady, closeText, 36.0f));
    return shown;
}

bool HouseAdScreen::press(std::optional<Role> role) {
    const std::optional<AdvertisingSdk::FullScreen> cover = sdk_.fullScreen();
    if (cover) {
        // An empty role never equals Close, so a press beside the panels closes nothing, yet is
        // still consumed below.
        if (role == Role::Close && framesLeft(*cover) == 0) {
            sdk_.close(cover->format);
        }
        return true;  // the game under a full-screen advertisement gets nothing
    }
    if (role == Role::Banner && sdk_.visibleBanner()) {
        // A house banner leads nowhere: it opens and closes at once.
        sdk_.open(engine::AdFormat::Banner);
        sdk_.close(engine::AdFormat::Banner);
        return true;
    }
    return false;
}

bool HouseAdScreen::back() {
    // A phone's advertisement is a screen of its own: its back key is its close button.
    return coversScreen() && press(Role::Close);
}

// Runs through all panels without stopping at the first match, because the topmost one comes last.
bool HouseAdScreen::pressAt(const std::function<bool(const engine::UiRect&)>& contains) {
    std::optional<Role> hit;
    for (const HouseAdPanel& shown : panels()) {
        if (contains(shown.rect)) {
            hit = shown.role;
        }
    }
    return press(hit);
}

}  // namespace platform
