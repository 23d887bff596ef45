/*
 * Keeps one advertising component alive across scene loads and runs its banner, interstitial and
 * rewarded advertisements through the SDK. The three request calls share one path: release what is
 * held, create the new advertisement, subscribe its handlers, then load it. Callers show an
 * interstitial or rewarded advertisement afterwards, and the call does nothing until loading has
 * finished. SDK events come back to the handlers, which write to the log; the earned-reward
 * handler also adds coins to the stored settings and requests the next rewarded advertisement.
 */
#include "ads/AdmobScript.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/FloatChars.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"

namespace game {

using engine::AdEvent;
using engine::AdEventKind;
using engine::AdFormat;

namespace {

// The handlers of each format, in the order they are subscribed.
constexpr std::array kBannerHandlers{
    AdmobScript::Subscribe{AdEventKind::Loaded, &AdmobScript::HandleAdLoaded},
    AdmobScript::Subscribe{AdEventKind::FailedToLoad, &AdmobScript::HandleAdFailedToLoad},
    AdmobScript::Subscribe{AdEventKind::Opened, &AdmobScript::HandleAdOpened},
    AdmobScript::Subscribe{AdEventKind::Closed, &AdmobScript::HandleAdClosed},
    AdmobScript::Subscribe{AdEventKind::LeftApplication, &AdmobScript::HandleAdLeftApplication},
};
constexpr std::array kInterstitialHandlers{
    AdmobScript::Subscribe{AdEventKind::Loaded, &AdmobScript::HandleInterstitialLoaded},
    AdmobScript::Subscribe{AdEventKind::FailedToLoad, &AdmobScript::HandleInterstitialFailedToLoad},
    AdmobScript::Subscribe{AdEventKind::Opened, &AdmobScript::HandleInterstitialOpened},
    AdmobScript::Subscribe{AdEventKind::Closed, &AdmobScript::HandleInterstitialClosed},
    AdmobScript::Subscribe{AdEventKind::LeftApplication, &AdmobScript::HandleInterstitialLeftApplication},
};
// This format has two events the others lack, EarnedReward and FailedToShow, and no
// LeftApplication. EarnedReward is the one entry whose handler changes state rather than just
// logging.
constexpr std::array kRewardedHandlers{
    AdmobScript::Subscribe{AdEventKind::Loaded, &AdmobScript::HandleRewardedAdLoaded},
    AdmobScript::Subscribe{AdEventKind::FailedToLoad, &AdmobScript::HandleRewardedAdFailedToLoad},
    AdmobScript::Subscribe{AdEventKind::Opened, &AdmobScript::HandleRewardedAdOpened},
    AdmobScript::Subscribe{AdEventKind::Closed, &AdmobScript::HandleRewardedAdClosed},
    AdmobScript::Subscribe{AdEventKind::EarnedReward, &AdmobScript::HandleRewardedAdUserEarnedReward},
    AdmobScript::Subscribe{AdEventKind::FailedToShow, &AdmobScript::HandleRewardedAdFailedToShow},
};

// The stored count plus the whole part of the amount, at most the cap. Worked
// out in double, so an amount of any size (or not a number) cannot overflow.
int creditedCoins(int stored, double amount, int cap) {
    // Truncation drops the fraction towards zero, so 2.9 counts as 2 and -2.9 as -2. An infinite
    // amount or NaN adds nothing.
    const double whole = std::isfinite(amount) ? std::trunc(amount) : 0.0;
    // With 95 stored, an amount of 10.7 and a cap of 100, the sum 105 becomes 100. A stored count
    // already above the cap is lowered to it.
    const double sum = std::min(static_cast<double>(stored) + whole, static_cast<double>(cap));
    // The cap is an int, so the sum already fits from above; this bounds it from below, since
    // casting an out-of-range double to int is undefined.
    return sum < static_cast<double>(INT32_MIN) ? INT32_MIN : static_cast<int>(sum);
}

}  // namespace

void AdmobScript::describe(engine::Fields& fields) { fields.add("boolIsGetRewarded", boolIsGetRewarded); }

void AdmobScript::Awake() {
    // The title scene holds the advertising object and is loaded again and
    // again; the kept copy stays the only one.
    AdmobScript* first = world().findComponent<AdmobScript>();
    // A later copy finds the kept one here and removes itself before it can be marked to survive
    // loads.
    if (first != nullptr && first != this) {
        boolIsDuplicate = true;
        setEnabled(false);
        world().destroy(gameObject());
        return;
    }
    world().keepAcrossLoads(gameObject());
}

void AdmobScript::Start() {
    sdk().initialize([] {});
    sdk().setNonPersonalizedConsent();
}

// The subscribed callbacks capture this component, so they must be removed before it goes away. A
// copy that requested nothing holds no advertisements and just writes the log line.
void AdmobScript::OnDestroy() {
    world().log().write("Destroy");
    if (viewBanner) {
        unsubscribeAll(viewBanner);
        sdk().destroy(viewBanner.id);
    }
    if (viewInterstitial) {
        unsubscribeAll(viewInterstitial);
        sdk().destroy(viewInterstitial.id);
    }
    // As in replace, a rewarded advertisement is unsubscribed without a destroy call.
    if (viewRewardedAd) {
        unsubscribeAll(viewRewardedAd);
    }
}

// --- requests ---

void AdmobScript::RequestBanner() {
    replace(viewBanner, AdFormat::Banner, sdk().unitSettings().bannerUnitId, kBannerHandlers);
}

void AdmobScript::RequestInterstitial() {
    replace(viewInterstitial, AdFormat::Interstitial, sdk().unitSettings().interstitialUnitId, kInterstitialHandlers);
}

void AdmobScript::RequestRewardedAd() {
    replace(viewRewardedAd, AdFormat::Rewarded, kRewardedUnitId, kRewardedHandlers);
}

// Built afresh for each load: the simulator comes first among the test devices, followed by the
// configured ones in their order.
engine::AdRequest AdmobScript::CreateAdRequest() const {
    engine::AdRequest request;
    request.testDevices.emplace_back(engine::kAdSimulatorDevice);
    for (const std::string& device : sdk().unitSettings().testDeviceIds) {
        request.testDevices.push_back(device);
    }
    request.keywords.emplace_back(kKeyword);
    return request;
}

// Makes the held slot refer to a new advertisement of the given format. The old one's callbacks
// are removed while its id is still known, and the slot is then reset so that no old subscription
// is carried over.
void AdmobScript::replace(Held& held, AdFormat format, std::string_view unitId,
                          std::span<const Subscribe> handlers) {
    if (held) {
        unsubscribeAll(held);
        // A rewarded advertisement is only let go; the SDK drops it itself.
        if (format != AdFormat::Rewarded) {
            sdk().destroy(held.id);
        }
        held = Held{};
    }
    held.id = sdk().create(format, unitId);
    for (const Subscribe& entry : handlers) {
        // The callback outlives this loop, so it captures a copy of the member pointer rather than
        // the loop's reference.
        const Handle handler = entry.handler;
        held.subscriptions.push_back(
            sdk().subscribe(held.id, entry.kind, [this, handler](const AdEvent& args) { (this->*handler)(args); }));
    }
    // Loading comes last, so the handlers are already in place for its Loaded or FailedToLoad
    // event.
    sdk().load(held.id, CreateAdRequest());
}

void AdmobScript::unsubscribeAll(Held& held) {
    for (const engine::AdSubscription subscription : held.subscriptions) {
        sdk().unsubscribe(held.id, subscription);
    }
    held.subscriptions.clear();
}

// --- the controller's and the scene controls' calls ---

bool AdmobScript::IsInterstitialLoaded() const { return viewInterstitial && sdk().isLoaded(viewInterstitial.id); }

void AdmobScript::ShowInterstitial() {
    if (IsInterstitialLoaded()) {
        sdk().show(viewInterstitial.id);
    }
}

// Changes visibility only: the banner and its subscriptions stay held, so it can be shown again
// without a new request.
void AdmobScript::HideBanner(bool boolIsHide) {
    if (!viewBanner) {
        return;
    }
    if (boolIsHide) {
        sdk().hide(viewBanner.id);
    } else {
        sdk().show(viewBanner.id);
    }
}

// False before the first request as well as while loading; the held test comes first, so the SDK
// is not asked about an empty slot.
bool AdmobScript::HasReward() const { return viewRewardedAd && sdk().isLoaded(viewRewardedAd.id); }

void AdmobScript::GetReward() {
    if (!HasReward()) {
        return;
    }
    sdk().show(viewRewardedAd.id);
    // Clears the flag so that this showing can be credited; the earned-reward handler sets it
    // again.
    boolIsGetRewarded = false;
}

// --- events ---

void AdmobScript::HandleAdLoaded(const AdEvent&) { world().log().write("AdLoaded"); }
void AdmobScript::HandleAdFailedToLoad(const AdEvent& args) {
    world().log().write("FailedToReceiveAd: " + args.message);
}
void AdmobScript::HandleAdOpened(const AdEvent&) { world().log().write("AdOpened"); }
void AdmobScript::HandleAdClosed(const AdEvent&) { world().log().write("AdClosed"); }
void AdmobScript::HandleAdLeftApplication(const AdEvent&) { world().log().write("AdLeftApplication"); }

void AdmobScript::HandleInterstitialLoaded(const AdEvent&) { world().log().write("InterstitialLoaded"); }
void AdmobScript::HandleInterstitialFailedToLoad(const AdEvent& args) {
    world().log().write("InterstitialFailedToLoad: " + args.message);
}
void AdmobScript::HandleInterstitialOpened(const AdEvent&) { world().log().write("InterstitialOpened"); }
void AdmobScript::HandleInterstitialClosed(const AdEvent&) { world().log().write("InterstitialClosed"); }
void AdmobScript::HandleInterstitialLeftApplication(const AdEvent&) {
    world().log().write("InterstitialLeftApplication");
}

void AdmobScript::HandleRewardedAdLoaded(const AdEvent&) { world().log().write("RewardedAdLoaded"); }
void AdmobScript::HandleRewardedAdFailedToLoad(const AdEvent& args) {
    world().log().write("RewardedAdFailedToLoad: " + args.message);
}
void AdmobScript::HandleRewardedAdOpened(const AdEvent&) { world().log().write("RewardedAdOpened"); }
void AdmobScript::HandleRewardedAdClosed(const AdEvent&) { world().log().write("RewardedAdClosed"); }
void AdmobScript::HandleRewardedAdFailedToShow(const AdEvent& args) {
    world().log().write("RewardedAdFailedToShow: " + args.message);
}

void AdmobScript::HandleRewardedAdUserEarnedReward(const AdEvent& args) {
    world().log().write("RewardedAdUserEarnedReward : " + engine::defaultDecimal(args.rewardAmount) + " " + args.rewardType);
    if (boolIsGetRewarded) {
        return;  // a showing is credited once
    }
    boolIsGetRewarded = true;
    engine::SettingsStore& settings = world().settings();
    // A missing count reads as 0, so the first reward of 5 stores 5, provided the cap allows it.
    settings.setInt(keys::kCoin1Up, creditedCoins(settings.getInt(keys::kCoin1Up, 0), args.rewardAmount, kMaxCoins));
    settings.save();
    // The flag stays set during this request, and GetReward clears it when the next advertisement
    // is shown.
    RequestRewardedAd();
}

engine::Advertising& AdmobScript::sdk() const { return world().advertising(); }

}  // namespace game
