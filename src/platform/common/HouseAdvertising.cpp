/*
 * Ties the SDK and the screen drawn from it to one frame count. The screen holds a reference to
 * the SDK, which is therefore declared, and so constructed, first.
 */
#include "platform/common/HouseAdvertising.h"

namespace platform {

namespace {

// House advertisements take a moment to "arrive", as real ones do.
constexpr int kAdLoadFrames = 20;

}  // namespace

HouseAdvertising::HouseAdvertising(const AdSettingsSource& units, bool shown)
    : sdk_(AdSdkConfig{.units = loadAdUnitSettings(units), .loadFrames = kAdLoadFrames, .autoCloseFrames = 0, .keptCalls = AdSdkConfig{}.keptCalls}) {
    if (!shown) {
        for (const engine::AdFormat format :
             {engine::AdFormat::Banner, engine::AdFormat::Interstitial, engine::AdFormat::Rewarded}) {
            sdk_.setLoadFailure(format, "House advertisements are switched off");
        }
    }
}

HouseAdvertising::HouseAdvertising(const AdSdkConfig& config) : sdk_(config) {}

void HouseAdvertising::advanceTo(std::uint64_t frame) {
    // The SDK moves first, so that the screen judges countdowns and rewards by the SDK's state at
    // this same frame.
    sdk_.advanceTo(frame);
    screen_.advanceTo(frame);
}

}  // namespace platform
