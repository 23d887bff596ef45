// The house advertisements' screen as a phone's: the back key belongs to the
// advertisement on screen, and one advertisement never goes over another.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/AdvertisingSdk.h"
#include "platform/common/HouseAdScreen.h"

namespace {

using engine::AdEventKind;
using engine::AdFormat;
using platform::HouseAdScreen;

// The SDK and the screen run on one frame counter, which `frames` moves for both. `sdk` is
// declared before `screen` because members are built in that order and the screen is built from
// it.
class HouseAdScreenTest : public ::testing::Test {
protected:
    platform::AdvertisingSdk sdk{platform::AdSdkConfig{.units = {}, .loadFrames = 0, .autoCloseFrames = 0}};
    HouseAdScreen screen{sdk};
    std::uint64_t frame = 0;

    /// A loaded advertisement of `format` whose events are kept in `seen`.
    engine::AdId loaded(AdFormat format, std::vector<AdEventKind>& seen) {
        // The listeners are added before loading, so they are in place before the advertisement
        // can be shown. `seen` is held by reference and must outlive the delivery of events, while
        // `kind` is copied because the loop's variable changes.
        const engine::AdId ad = sdk.create(format, "unit");
        for (const AdEventKind kind : {AdEventKind::Opened, AdEventKind::Closed, AdEventKind::FailedToShow}) {
            sdk.subscribe(ad, kind, [&seen, kind](const engine::AdEvent&) { seen.push_back(kind); });
        }
        sdk.load(ad, {});
        return ad;
    }
    // In each frame the SDK moves before the screen. Events are delivered once, after the last
    // frame, so a test sees them only when `frames` returns.
    void frames(int count) {
        for (int step = 0; step < count; ++step) {
            ++frame;
            sdk.advanceTo(frame);
            screen.advanceTo(frame);
        }
        sdk.deliverEvents();
    }
};

struct BackCase {
    AdFormat format;
    int countdown;
};

class BackKey : public HouseAdScreenTest, public ::testing::WithParamInterface<BackCase> {};

// With a countdown of N, the key is pressed at frames 1, N - 1 and N + 1. The first two presses
// are taken but close nothing, which the check at frame N proves. The third closes the
// advertisement, seen one frame later.
TEST_P(BackKey, IsIgnoredUntilTheAdvertisementMayCloseThenClosesIt) {
    std::vector<AdEventKind> seen;
    sdk.show(loaded(GetParam().format, seen));
    frames(1);
    ASSERT_TRUE(screen.coversScreen());
    EXPECT_TRUE(screen.back()) << "the key is the advertisement's, not the game's";
    frames(GetParam().countdown - 2);
    EXPECT_TRUE(screen.back());
    frames(1);
    EXPECT_TRUE(screen.coversScreen()) << "not a frame before its countdown ends";
    frames(1);
    EXPECT_TRUE(screen.back());
    frames(1);
    EXPECT_FALSE(screen.coversScreen());
    EXPECT_EQ(seen, (std::vector<AdEventKind>{AdEventKind::Opened, AdEventKind::Closed}));
    EXPECT_FALSE(screen.back()) << "with nothing on screen the key is the game's again";
}

INSTANTIATE_TEST_SUITE_P(EachFullScreenFormat, BackKey,
                         ::testing::Values(BackCase{AdFormat::Interstitial, HouseAdScreen::kInterstitialCountdownFrames},
                                           BackCase{AdFormat::Rewarded, HouseAdScreen::kRewardCountdownFrames}));

TEST_F(HouseAdScreenTest, TheBackKeyWithOnlyABannerIsTheGames) {
    std::vector<AdEventKind> seen;
    sdk.show(loaded(AdFormat::Banner, seen));
    frames(1);
    ASSERT_TRUE(sdk.visibleBanner());
    EXPECT_FALSE(screen.back());
    EXPECT_TRUE(seen.empty());
}

// Both shows are asked for before a frame passes, so the second is refused although nothing has
// been drawn yet.
TEST_F(HouseAdScreenTest, AnAdvertisementIsNeverShownOverAnother) {
    std::vector<AdEventKind> rewarded;
    std::vector<AdEventKind> interstitial;
    const engine::AdId first = loaded(AdFormat::Rewarded, rewarded);
    const engine::AdId second = loaded(AdFormat::Interstitial, interstitial);
    sdk.show(first);
    sdk.show(second);
    frames(1);
    ASSERT_TRUE(sdk.fullScreen());
    EXPECT_EQ(sdk.fullScreen()->id, first);
    EXPECT_EQ(interstitial, std::vector<AdEventKind>{AdEventKind::FailedToShow});
    EXPECT_TRUE(sdk.isLoaded(second)) << "it stays loaded for a later show";

    // One frame has already passed, so this reaches the countdown plus one, where the key closes
    // the advertisement.
    frames(HouseAdScreen::kRewardCountdownFrames);
    ASSERT_TRUE(screen.back());
    frames(1);
    EXPECT_FALSE(screen.coversScreen()) << "closing the first shows nothing under it";
    // Shown without loading again, which proves that the refusal did not use it up.
    sdk.show(second);
    frames(1);
    ASSERT_TRUE(sdk.fullScreen());
    EXPECT_EQ(sdk.fullScreen()->id, second);
}

}  // namespace
