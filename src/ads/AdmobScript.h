#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace game {

/// The advertising component, as far as the game controller uses it. The
/// advertising SDK layer comes later; until then this keeps only the state
/// the controller reads, which tests set by hand. Not registered for scenes.
class AdmobScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AdmobScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    void RequestBanner();
    void RequestInterstitial();
    bool IsInterstitialLoaded() const { return boolIsInterstitialLoaded; }
    void ShowInterstitial();
    void HideBanner(bool boolIsHide);

    // Stand-ins for the SDK's state.
    void setInterstitialLoaded(bool boolIsLoaded) { boolIsInterstitialLoaded = boolIsLoaded; }
    int getBannerRequests() const { return intBannerRequests; }
    int getInterstitialRequests() const { return intInterstitialRequests; }
    int getInterstitialShows() const { return intInterstitialShows; }
    bool isBannerHidden() const { return boolIsBannerHidden; }
    int getHideBannerCalls() const { return intHideBannerCalls; }

private:
    bool boolIsInterstitialLoaded = false;
    bool boolIsBannerHidden = false;
    int intBannerRequests = 0;
    int intInterstitialRequests = 0;
    int intInterstitialShows = 0;
    int intHideBannerCalls = 0;
};

}  // namespace game
