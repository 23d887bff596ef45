#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Advertising.h"
#include "engine/Fields.h"
#include "engine/NamedComponent.h"

namespace game {

/// The game's advertising: a banner, an interstitial and a rewarded
/// advertisement through the engine's advertising SDK, every SDK event
/// logged, and rewards counted into the stored "COIN1UP". Its object is kept
/// across scene loads; a second copy (the title scene loaded again) removes
/// itself before it asks the SDK for anything.
class AdmobScript : public engine::NamedComponent<"AdmobScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void RequestBanner();
    void RequestInterstitial();
    void RequestRewardedAd();
    bool IsInterstitialLoaded() const;
    void ShowInterstitial();
    void HideBanner(bool boolIsHide);
    bool HasReward() const;
    void GetReward();

    // Banner events.
    void HandleAdLoaded(const engine::AdEvent& args);
    void HandleAdFailedToLoad(const engine::AdEvent& args);
    void HandleAdOpened(const engine::AdEvent& args);
    void HandleAdClosed(const engine::AdEvent& args);
    void HandleAdLeftApplication(const engine::AdEvent& args);
    // Interstitial events.
    void HandleInterstitialLoaded(const engine::AdEvent& args);
    void HandleInterstitialFailedToLoad(const engine::AdEvent& args);
    void HandleInterstitialOpened(const engine::AdEvent& args);
    void HandleInterstitialClosed(const engine::AdEvent& args);
    void HandleInterstitialLeftApplication(const engine::AdEvent& args);
    // Rewarded advertisement events.
    void HandleRewardedAdLoaded(const engine::AdEvent& args);
    void HandleRewardedAdFailedToLoad(const engine::AdEvent& args);
    void HandleRewardedAdOpened(const engine::AdEvent& args);
    void HandleRewardedAdClosed(const engine::AdEvent& args);
    void HandleRewardedAdUserEarnedReward(const engine::AdEvent& args);
    void HandleRewardedAdFailedToShow(const engine::AdEvent& args);

    /// The identifier of the rewarded unit (the game has no real one).
    static constexpr std::string_view kRewardedUnitId = "unused";
    static constexpr std::string_view kKeyword = "game";
    static constexpr int kMaxCoins = 99;

    /// A handler and the event it is subscribed to.
    using Handle = void (AdmobScript::*)(const engine::AdEvent&);
    struct Subscribe {
        engine::AdEventKind kind;
        Handle handler;
    };

    /// True for a copy that found another advertising component already
    /// kept, and so removes itself.
    bool isDuplicate() const { return boolIsDuplicate; }

private:
    /// One SDK advertisement and this component's subscriptions to it.
    struct Held {
        engine::AdId id = 0;
        std::vector<engine::AdSubscription> subscriptions;
        explicit operator bool() const { return id != 0; }
    };
    engine::Advertising& sdk() const;
    engine::AdRequest CreateAdRequest() const;
    void replace(Held& held, engine::AdFormat format, std::string_view unitId, std::span<const Subscribe> handlers);
    void unsubscribeAll(Held& held);

    Held viewBanner;
    Held viewInterstitial;
    Held viewRewardedAd;
    bool boolIsGetRewarded = false;
    bool boolIsDuplicate = false;
};

}  // namespace game
