#pragma once

// What the house advertisements look like on screen and what a click on them
// does. The SDK keeps their state; this turns it into a few panels in the
// interface's reference units (720 x 1280), which a windowed host draws over
// the game, and turns the viewer's clicks and the passing frames into the
// SDK's events.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Parts.h"
#include "platform/common/AdvertisingSdk.h"

namespace platform {

struct HouseAdPanel {
    enum class Role { Banner, Backdrop, Card, Close };
    Role role = Role::Card;
    engine::UiRect rect;
    glm::vec4 color{1.0f};
    engine::Text text;  // empty text: none
};

class HouseAdScreen {
public:
    /// Frames before an interstitial may be closed, and before a rewarded
    /// advertisement has earned its reward (40 frames a second).
    static constexpr int kInterstitialCountdownFrames = 3 * 40;
    static constexpr int kRewardCountdownFrames = 5 * 40;
    /// The standard banner, 320 x 50 of a 360-unit-wide phone screen.
    static constexpr float kBannerWidth = 640.0f;
    static constexpr float kBannerHeight = 100.0f;
    static constexpr double kRewardAmount = 1.0;
    static constexpr const char* kRewardType = "coins";

    explicit HouseAdScreen(AdvertisingSdk& sdk) : sdk_(sdk) {}

    /// Moves on to `frame`: a rewarded advertisement whose countdown has run
    /// out earns its reward.
    void advanceTo(std::uint64_t frame);
    /// The panels to draw, back to front.
    std::vector<HouseAdPanel> panels() const;
    /// The banner's size in interface units while it is to be drawn, else
    /// zero: a host makes room for it.
    glm::vec2 bannerSize() const {
        return sdk_.visibleBanner() ? glm::vec2(kBannerWidth, kBannerHeight) : glm::vec2(0.0f);
    }
    /// Where the host keeps the banner, as an interface rect of the view;
    /// until a host says, it lies along the top of the view.
    void placeBanner(const engine::UiRect& rect) { bannerRect_ = rect; }
    /// True while an advertisement covers the screen: the game gets no
    /// presses then.
    bool coversScreen() const { return sdk_.fullScreen().has_value(); }
    /// The viewer pressed on a panel of `role`. False when nothing of the
    /// advertisements was there to press (the press belongs to the game).
    bool press(std::optional<HouseAdPanel::Role> role);

    /// The back key: while an advertisement covers the screen it is the
    /// advertisement's (it closes it once it may be closed, and does nothing
    /// before). False when none covers the screen: the key is the game's.
    bool back();

    /// The viewer pressed at a point of the host's; `contains` says whether a
    /// panel's rect holds it (the last panel drawn lies on top). True when the
    /// press was the advertisements', not the game's.
    bool pressAt(const std::function<bool(const engine::UiRect&)>& contains);

private:
    int framesLeft(const AdvertisingSdk::FullScreen& shown) const;

    AdvertisingSdk& sdk_;
    std::uint64_t frame_ = 0;
    engine::UiRect bannerRect_{{0.5f, 1.0f}, {0.0f, -kBannerHeight * 0.5f}, {kBannerWidth, kBannerHeight}};
};

}  // namespace platform
