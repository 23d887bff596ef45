#include "ads/AdmobScript.h"

namespace game {

void AdmobScript::describe(engine::Fields& fields) {
    fields.add("boolIsInterstitialLoaded", boolIsInterstitialLoaded);
    fields.add("boolIsBannerHidden", boolIsBannerHidden);
}

void AdmobScript::RequestBanner() {
    ++intBannerRequests;
}

void AdmobScript::RequestInterstitial() {
    ++intInterstitialRequests;
}

void AdmobScript::ShowInterstitial() {
    // A shown interstitial is used up; the next one must be loaded again.
    ++intInterstitialShows;
    boolIsInterstitialLoaded = false;
}

void AdmobScript::HideBanner(bool boolIsHide) {
    ++intHideBannerCalls;
    boolIsBannerHidden = boolIsHide;
}

}  // namespace game
