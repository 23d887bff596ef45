#pragma once

#include <cstdint>

#include "platform/common/AdSettings.h"
#include "platform/common/AdvertisingSdk.h"
#include "platform/common/HouseAdScreen.h"

namespace platform {

/// The advertising a windowed host offers: our own SDK with the units of the
/// deployment settings, shown on screen as the house advertisements.
class HouseAdvertising {
public:
    /// With `shown` false every load fails, as with no network.
    HouseAdvertising(const AdSettingsSource& units, bool shown);
    /// With the units and timing given (a replay's).
    explicit HouseAdvertising(const AdSdkConfig& config);
    HouseAdvertising(const HouseAdvertising&) = delete;
    HouseAdvertising& operator=(const HouseAdvertising&) = delete;

    AdvertisingSdk& sdk() { return sdk_; }
    HouseAdScreen& screen() { return screen_; }
    const HouseAdScreen& screen() const { return screen_; }
    /// Moves the SDK and the screen on to `frame`: call it before the
    /// world's step to that frame.
    void advanceTo(std::uint64_t frame);

private:
    AdvertisingSdk sdk_;
    HouseAdScreen screen_{sdk_};
};

}  // namespace platform
