#pragma once

// The advertising SDK as the game sees it: banners, interstitials and
// rewarded advertisements, created, loaded and shown by id, with their events
// handed to subscribed handlers on the main thread at one point of the frame.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class AdEventKind { Loaded, FailedToLoad, Opened, Closed, LeftApplication, EarnedReward, FailedToShow };

/// What an event carries: an error message for the failures, an amount and
/// a type for an earned reward.
struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    std::string message;
    double rewardAmount = 0.0;
    std::string rewardType;
};

/// The targeting of one load: test devices and keywords, in the order added.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
};

/// Deployment settings of the advertising units, read by the host from its
/// configuration (never built into the code).
struct AdUnitSettings {
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::vector<std::string> testDeviceIds;
};

/// 0 is no advertisement.
using AdId = std::uint32_t;
using AdSubscription = std::uint32_t;
using AdHandler = std::function<void(const AdEvent&)>;

/// The SDK marker that names the simulator among the test devices.
inline constexpr std::string_view kAdSimulatorDevice = "SIMULATOR";

class Advertising {
public:
    virtual ~Advertising() = default;

    virtual const AdUnitSettings& unitSettings() const = 0;
    /// Starts the SDK; `onComplete` runs once it is ready (nobody waits).
    virtual void initialize(std::function<void()> onComplete) = 0;
    /// Tells the mediation partners to use only non-personalised advertising.
    virtual void setNonPersonalizedConsent() = 0;

    /// A new advertisement of `format` for `unitId`; banners are the standard
    /// size at the top of the screen. Lives until destroyed (or, for a
    /// rewarded advertisement, until the SDK drops it).
    virtual AdId create(AdFormat format, std::string_view unitId) = 0;
    /// `handler` runs for each event of `kind` on `ad` until unsubscribed.
    virtual AdSubscription subscribe(AdId ad, AdEventKind kind, AdHandler handler) = 0;
    virtual void unsubscribe(AdId ad, AdSubscription subscription) = 0;
    virtual void load(AdId ad, const AdRequest& request) = 0;
    virtual bool isLoaded(AdId ad) const = 0;
    /// Shows a loaded advertisement (an interstitial or rewarded one is used
    /// up by it); shows a banner again after hide().
    virtual void show(AdId ad) = 0;
    virtual void hide(AdId ad) = 0;
    virtual void destroy(AdId ad) = 0;

    /// Hands the events queued since the last call to their handlers. The
    /// world calls it once a frame on the main thread; handlers may call back
    /// into the SDK.
    virtual void deliverEvents() = 0;
};

}  // namespace engine
