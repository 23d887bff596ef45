// The advertising component against the headless SDK: requests in their
// order, every log line, the reward step, release, and one copy across loads.

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "GamePlatform.h"
#include "ads/AdmobScript.h"
#include "ads/RewardButtonScript.h"
#include "engine/World.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

using engine::AdFormat;
using game::AdmobScript;

// Two scenes: a title holding the advertising object, and an empty one.
std::filesystem::path adScenes() {
    // The folder is made by the first call in the process and kept in the static; later calls
    // return the same path without writing the files again.
    static const std::filesystem::path dir = [] {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        const auto root = std::filesystem::temp_directory_path() / ("gapwing-ads-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        // The stream is a temporary, so it is closed, and the file written out, at the end of this
        // statement, before a platform is built on the folder.
        std::ofstream(root / "scenes" / "Intro.json")
            << R"({"objects": [{"name": "Admob", "components": [{"type": "AdmobScript"}]}]})";
        std::ofstream(root / "scenes" / "Level.json") << R"({"objects": []})";
        return root;
    }();
    return dir;
}

// The test framework builds a new fixture for each test, so each one starts with its own platform,
// log and list of SDK calls; the scene folder is shared.
struct Advertising : ::testing::Test {
    headless::Platform platform{[] {
        headless::PlatformConfig config = gametest::gameConfig();
        config.scenesDir = adScenes() / "scenes";
        config.templatesDir = adScenes() / "templates";
        // Loading takes frames, so a request is not ready at once. The tests step three frames
        // after a request before they count on the result.
        config.adLoadFrames = 2;
        return config;
    }()};

    platform::AdvertisingSdk& sdk() { return platform.advertising(); }
    // The component is looked up anew on each call, so this follows whatever copy the world holds
    // now. The result is dereferenced unchecked: enter "Intro" before the first use.
    AdmobScript& admob() { return *platform.world().findComponent<AdmobScript>(); }
    // The step after the load lets the scene's objects start, so the start-up calls are already
    // recorded when the test goes on.
    void enter(const char* scene) {
        platform.world().loadScene(scene);
        platform.step();
    }
    // Joins each recorded call with its format, as in "load banner"; a call without a format, such
    // as "initialise", stands alone with no trailing space.
    std::vector<std::string> calls() {
        std::vector<std::string> made;
        for (const platform::AdCall& call : sdk().calls()) {
            made.push_back(call.call + (call.format.empty() ? "" : " " + call.format));
        }
        return made;
    }
    // Copies the lines logged after the first `from`. The clamp turns a count beyond the end into
    // an empty list instead of an iterator past the end.
    std::vector<std::string> logSince(std::size_t from) {
        const auto& lines = platform.log().lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())), lines.end()};
    }
    int coins() { return platform.settings().getInt("COIN1UP", 0); }
};

TEST_F(Advertising, StartInitialisesAndEachRequestReplacesItsFormatInOrder) {
    enter("Intro");
    EXPECT_EQ(calls(), (std::vector<std::string>{"initialise", "consent"}));
    admob().RequestBanner();
    admob().RequestBanner();
    const std::vector<std::string> made = calls();
    // The first four calls are "initialise", "consent", "create banner" and "load banner", so the
    // slice holds just what the second request did.
    const std::vector<std::string> second(made.begin() + 4, made.end());
    // The old banner's five handlers go, then it is destroyed, then the new
    // one is created and loaded.
    EXPECT_EQ(second, (std::vector<std::string>{"unsubscribe banner", "unsubscribe banner", "unsubscribe banner",
                                                "unsubscribe banner", "unsubscribe banner", "destroy banner",
                                                "create banner", "load banner"}));
    // A rewarded advertisement is only let go, never destroyed.
    admob().RequestRewardedAd();
    admob().RequestRewardedAd();
    const std::vector<std::string> after = calls();
    // Two requests give six, not twelve: the first has nothing to replace, and the second removes
    // the six handlers of the one before.
    EXPECT_EQ(std::count(after.begin(), after.end(), "unsubscribe rewarded"), 6);
    EXPECT_EQ(std::count(after.begin(), after.end(), "destroy rewarded"), 0);
}

TEST_F(Advertising, TheRequestCarriesTheUnitsTestDevicesAndKeyword) {
    enter("Intro");
    admob().RequestInterstitial();
    admob().RequestRewardedAd();
    const auto& made = sdk().calls();
    // Calls 0 and 1 are the start-up pair, then each request adds a create and a load. The check
    // stops the test before it indexes a list that is too short.
    ASSERT_GE(made.size(), 6u);
    // Call 2 creates the interstitial, so its detail is the unit; call 3 loads it with the
    // keyword; call 4 creates the rewarded advertisement.
    EXPECT_EQ(made[2].detail, sdk().unitSettings().interstitialUnitId);
    EXPECT_EQ(made[3].detail, "game");
    EXPECT_EQ(made[4].detail, "unused");
}

TEST_F(Advertising, EveryEventIsLoggedInItsOwnWords) {
    enter("Intro");
    admob().RequestBanner();
    admob().RequestInterstitial();
    admob().RequestRewardedAd();
    // Taken after the requests but before any frame is stepped, so the comparison at the end
    // starts with the three load events.
    const std::size_t before = platform.log().lines().size();
    platform.stepFrames(3);  // all three load
    sdk().open(AdFormat::Banner);
    sdk().close(AdFormat::Banner);
    sdk().leaveApplication(AdFormat::Banner);
    admob().ShowInterstitial();
    platform.step();
    sdk().leaveApplication(AdFormat::Interstitial);
    sdk().close(AdFormat::Interstitial);
    admob().GetReward();
    platform.step();
    sdk().earnReward(AdFormat::Rewarded, 2.5, "coins");
    platform.stepFrames(3);  // the reward asks for a new one, which loads
    sdk().close(AdFormat::Rewarded);  // the one on screen, let go: nobody hears it
    // This event does leave a line in the expected list, between the second "RewardedAdLoaded" and
    // the failures, whereas the close before it leaves none.
    sdk().failToShow(AdFormat::Rewarded, "busy");
    platform.step();
    // The failures are set before the new requests, so those loads end in them; each text must
    // come back at the end of its format's log line.
    sdk().setLoadFailure(AdFormat::Banner, "No fill");
    sdk().setLoadFailure(AdFormat::Interstitial, "Network error");
    sdk().setLoadFailure(AdFormat::Rewarded, "Timeout");
    admob().RequestBanner();
    admob().RequestInterstitial();
    admob().RequestRewardedAd();
    platform.stepFrames(3);
    // The whole list is compared, so a missing line, an extra one or a change of order fails the
    // test.
    EXPECT_EQ(logSince(before),
              (std::vector<std::string>{"AdLoaded", "InterstitialLoaded", "RewardedAdLoaded", "AdOpened", "AdClosed",
                                        "AdLeftApplication", "InterstitialOpened", "InterstitialLeftApplication",
                                        "InterstitialClosed", "RewardedAdOpened", "RewardedAdUserEarnedReward : 2.5 coins",
                                        "RewardedAdLoaded", "RewardedAdFailedToShow: busy", "FailedToReceiveAd: No fill",
                                        "InterstitialFailedToLoad: Network error", "RewardedAdFailedToLoad: Timeout"}));
}

// One reward: the coins stored before it, the amount the SDK reports, and the coins stored
// afterwards.
struct RewardCase {
    int stored;
    double amount;
    int expected;
    const char* logged;  // the amount in the log, in the default decimal form
};

class Reward : public Advertising, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(Reward, CreditsTheWholeAmountUpToNinetyNine) {
    // Stored before the scene is entered, so the component finds this count however early it reads
    // it.
    platform.settings().setInt("COIN1UP", GetParam().stored);
    enter("Intro");
    admob().RequestRewardedAd();
    // GetReward shows nothing while the advertisement is still loading, so the load has to finish
    // first.
    platform.stepFrames(3);
    admob().GetReward();
    sdk().earnReward(AdFormat::Rewarded, GetParam().amount, "coins");
    platform.step();
    EXPECT_EQ(coins(), GetParam().expected);
    // The log carries the amount as reported, not as credited: with 95 stored and 10 earned it
    // says 10, though only 4 fit under the limit.
    EXPECT_EQ(platform.log().lines().back(), std::string("RewardedAdUserEarnedReward : ") + GetParam().logged + " coins");
}

// The amount is cut towards zero before it is added: 2.9 adds 2, and -1.5 takes 1 from 3, leaving
// 2. 98 plus 5 stops at 99. 1e300 fits no int, so it has to be limited before it is converted, and
// NaN leaves the 5 as it was.
INSTANTIATE_TEST_SUITE_P(Amounts, Reward,
                         ::testing::Values(RewardCase{95, 10.0, 99, "10"}, RewardCase{98, 5.0, 99, "5"},
                                           RewardCase{99, 1.0, 99, "1"}, RewardCase{0, 2.9, 2, "2.9"},
                                           RewardCase{3, -1.5, 2, "-1.5"}, RewardCase{0, 1e300, 99, "1E+300"},
                                           RewardCase{0, 100000.0, 99, "100000"}, RewardCase{0, 1.9, 1, "1.9"},
                                           RewardCase{5, std::numeric_limits<double>::quiet_NaN(), 5, "NaN"}));

TEST_F(Advertising, TwoEarnedEventsForOneShowingCreditOnceAndAskForOneNewAdvertisement) {
    enter("Intro");
    admob().RequestRewardedAd();
    platform.stepFrames(3);
    // Counts the rewarded advertisements created so far; the test's own request accounts for the
    // first.
    const auto creates = [this] {
        const std::vector<std::string> made = calls();
        return std::count(made.begin(), made.end(), "create rewarded");
    };
    // Through the SDK: both events of the showing arrive in one frame.
    admob().GetReward();
    sdk().earnReward(AdFormat::Rewarded, 1.0, "coins");
    sdk().earnReward(AdFormat::Rewarded, 1.0, "coins");
    platform.step();
    EXPECT_EQ(coins(), 1);
    // One create is the test's request and one follows the first earned event; a third would mean
    // the second event had asked as well.
    EXPECT_EQ(creates(), 2);
    // Straight into the handler: the flag alone keeps the second one out.
    platform.stepFrames(3);
    // A new showing of the replacement advertisement, so one more reward is due: 1 coin plus 3
    // makes 4, and the creates go from 2 to 3.
    admob().GetReward();
    engine::AdEvent earned;
    earned.kind = engine::AdEventKind::EarnedReward;
    earned.rewardAmount = 3.0;
    earned.rewardType = "coins";
    admob().HandleRewardedAdUserEarnedReward(earned);
    admob().HandleRewardedAdUserEarnedReward(earned);
    EXPECT_EQ(coins(), 4);
    EXPECT_EQ(creates(), 3);
    EXPECT_EQ(platform.log().lines().back(), "RewardedAdUserEarnedReward : 3 coins");
}

TEST_F(Advertising, WithNothingLoadedGetRewardAndHideBannerDoNothing) {
    enter("Intro");
    // The start-up calls are already in this count, so an equal count later means that none of the
    // three methods reached the SDK.
    const std::size_t before = sdk().calls().size();
    admob().HideBanner(true);
    admob().GetReward();
    admob().ShowInterstitial();
    EXPECT_EQ(sdk().calls().size(), before);
    EXPECT_FALSE(admob().HasReward());
    EXPECT_FALSE(admob().IsInterstitialLoaded());
    admob().RequestRewardedAd();  // loading, not loaded
    admob().GetReward();
    // The request's own load is still the last call, so GetReward did not go on to show an
    // advertisement that was not ready.
    EXPECT_EQ(sdk().calls().back().call, "load");
}

TEST_F(Advertising, KeptAcrossLoadsAndNeverTwiceWhenTheTitleReturns) {
    enter("Intro");
    // The address is kept to tell the same component from a new one that merely looks like it.
    AdmobScript* first = &admob();
    for (int round = 0; round < 2; ++round) {
        enter("Level");
        // The "Level" file holds no objects, so a component found here can only have come over
        // from the title.
        EXPECT_EQ(&admob(), first) << "kept across the load";
        // The title's file brings its own advertising object again, and the further step gives
        // that copy time to go before the objects are counted.
        enter("Intro");
        platform.step();
    }
    int copies = 0;
    for (const auto& object : platform.world().objects()) {
        copies += object->getComponent<AdmobScript>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(copies, 1);
    const std::vector<std::string> made = calls();
    EXPECT_EQ(std::count(made.begin(), made.end(), "initialise"), 1) << "a second copy asks for nothing";
}

TEST_F(Advertising, DestroyLogsAndReleasesEveryFormat) {
    enter("Intro");
    admob().RequestBanner();
    admob().RequestInterstitial();
    admob().RequestRewardedAd();
    // Only one frame has been stepped since the requests, fewer than a load takes, so the object
    // goes while its advertisements are still loading.
    platform.world().destroy(admob().gameObject());
    platform.step();
    EXPECT_EQ(platform.log().lines().back(), "Destroy");
    const std::vector<std::string> made = calls();
    EXPECT_EQ(std::count(made.begin(), made.end(), "destroy banner"), 1);
    EXPECT_EQ(std::count(made.begin(), made.end(), "destroy interstitial"), 1);
    EXPECT_EQ(std::count(made.begin(), made.end(), "destroy rewarded"), 0);
    // The rewarded advertisement has no destroy call, so the removal of its six handlers is what
    // shows that it was let go.
    EXPECT_EQ(std::count(made.begin(), made.end(), "unsubscribe rewarded"), 6);
    // Events of advertisements it let go reach nobody.
    sdk().completeLoads(AdFormat::Rewarded);
    // Counted before the step that would deliver the load event; an unchanged count afterwards
    // shows that no handler was left to log it.
    const std::size_t lines = platform.log().lines().size();
    platform.step();
    EXPECT_EQ(platform.log().lines().size(), lines);
}

}  // namespace

namespace {

// The level screen's control, with the advertising object kept from the title.
TEST_F(Advertising, TheRewardButtonAsksForAnAdvertisementAndIsUsableOnceOneIsReady) {
    enter("Intro");
    // The title has to come first: this scene has no advertising object of its own, and the
    // control needs the one that is carried over.
    enter("Level");
    engine::World& world = platform.world();
    engine::GameObject& button = world.createObject("BUTTON_REWARD");
    button.button = engine::Button{};
    engine::GameObject& label = world.createObject("UI_REWARDS");
    label.text = engine::Text{};
    auto& control = world.createObject("RewardControl").addComponent<game::RewardButtonScript>();
    engine::Fields fields;
    // The control hands out pointers to its fields by name, which lets the test set its references
    // as a scene would. They must be set before the first step, when the control starts.
    control.describe(fields);
    std::get<engine::Ref<engine::GameObject>*>(fields.findField("BUTTON_REWARD")->target)->assign(&button);
    std::get<engine::Ref<engine::GameObject>*>(fields.findField("UI_REWARDS")->target)->assign(&label);

    platform.step();
    EXPECT_FALSE(button.button->interactable) << "still loading";
    EXPECT_EQ(label.text->text, "REWARDS 0");
    platform.stepFrames(3);
    EXPECT_TRUE(button.button->interactable);

    // The press goes through the handler found by name, with the advertisement loaded; the reward
    // then raises the label from 0 to 1.
    fields.findHandler("OnButtonRewardPressed")->call(0);
    sdk().earnReward(AdFormat::Rewarded, 1.0, "coins");
    platform.step();
    EXPECT_EQ(label.text->text, "REWARDS 1");
    EXPECT_FALSE(button.button->interactable) << "the next one is loading";
}

}  // namespace
