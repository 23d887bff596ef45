#pragma once

// Where the advertising units come from: deployment settings kept outside the
// code, in "ads.json" in the data folder and, on the desktop, the
// environment. Without either the house SDK's own units are used.

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Advertising.h"

namespace platform {

/// The units of the house SDK, used when nothing else is configured.
engine::AdUnitSettings houseAdUnits();

struct AdSettingsSource {
    /// The data folder that may hold "ads.json"; empty: none.
    std::filesystem::path dataDir;
    /// Reads an environment variable (nullptr: none set); empty: ignore the
    /// environment.
    std::function<const char*(const char*)> environment;
    /// Told once when the file cannot be used; it is then ignored.
    std::function<void(const std::string&)> log;
};

/// The house units, then "ads.json" ("bannerUnitId", "interstitialUnitId",
/// "testDeviceIds"), then GAPWING_AD_BANNER_UNIT, GAPWING_AD_INTERSTITIAL_UNIT
/// and GAPWING_AD_TEST_DEVICES (comma-separated): each later one wins.
engine::AdUnitSettings loadAdUnitSettings(const AdSettingsSource& source);

}  // namespace platform
