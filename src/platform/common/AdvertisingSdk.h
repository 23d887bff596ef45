#pragma once

// Our own advertising SDK: the house advertisements of the desktop and the
// scripted ones of the headless host share this bookkeeping. Time moves in
// frames, so a headless run is repeatable; the desktop draws what it says is
// on screen and passes the player's clicks back as events.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Advertising.h"
#include "platform/common/InputScript.h"

namespace platform {

/// One call the game made into the SDK, for the simulator's summary.
struct AdCall {
    std::uint64_t frame = 0;
    std::string call;    // "initialise", "consent", "create", "load", "show", "hide", "destroy", "unsubscribe"
    std::string format;  // "banner", "interstitial", "rewarded", or "" for the SDK itself
    std::string detail;  // the unit of a create, the keywords of a load
};

struct AdSdkConfig {
    engine::AdUnitSettings units;
    /// Frames from a load to its outcome.
    int loadFrames = 8;
    /// Frames a shown interstitial or rewarded advertisement stays open
    /// before it closes by itself; 0 leaves closing to the viewer.
    int autoCloseFrames = 40;
    /// The calls kept in calls(): a long game makes them without end. Those
    /// past the bound are only counted.
    std::size_t keptCalls = 1000;
};

class AdvertisingSdk : public engine::Advertising {
public:
    explicit AdvertisingSdk(AdSdkConfig config);

    // --- what the game calls ---
    const engine::AdUnitSettings& unitSettings() const override { return config_.units; }
    /// The units and timing it was made with.
    const AdSdkConfig& config() const { return config_; }
    void initialize(std::function<void()> onComplete) override;
    void setNonPersonalizedConsent() override;
    engine::AdId create(engine::AdFormat format, std::string_view unitId) override;
    engine::AdSubscription subscribe(engine::AdId ad, engine::AdEventKind kind, engine::AdHandler handler) override;
    void unsubscribe(engine::AdId ad, engine::AdSubscription subscription) override;
    void load(engine::AdId ad, const engine::AdRequest& request) override;
    bool isLoaded(engine::AdId ad) const override;
    void show(engine::AdId ad) override;
    void hide(engine::AdId ad) override;
    void destroy(engine::AdId ad) override;
    void deliverEvents() override;

    // --- what the host calls ---
    /// Moves the SDK's clock to `frame`: loads and open advertisements that
    /// are due finish.
    void advanceTo(std::uint64_t frame);
    /// From now on loads of `format` fail with `message`; nullopt lets them
    /// load again.
    void setLoadFailure(engine::AdFormat format, std::optional<std::string> message);
    void setLoadFrames(int frames) { config_.loadFrames = frames; }
    /// Finishes every pending load of `format` now, whatever its delay.
    void completeLoads(engine::AdFormat format);
    /// Events the viewer causes on the advertisement of `format` on screen,
    /// else on the newest one;
    /// false when there is none in a state that allows it.
    bool open(engine::AdFormat format);
    bool close(engine::AdFormat format);
    bool leaveApplication(engine::AdFormat format);
    bool earnReward(engine::AdFormat format, double amount, std::string type);
    bool failToShow(engine::AdFormat format, std::string message);
    /// Told each of those five that took effect, and each change of the
    /// load failures, as an input script writes it (a replay keeps them);
    /// empty: nobody.
    void setViewerListener(std::function<void(const input_event::Ad&)> listener) { viewer_ = std::move(listener); }
    /// Why loads of each format fail, for those that do.
    const std::map<engine::AdFormat, std::string>& loadFailures() const { return loadFailures_; }

    /// The banner on screen, if any.
    std::optional<engine::AdId> visibleBanner() const;
    /// The interstitial or rewarded advertisement covering the screen.
    struct FullScreen {
        engine::AdId id = 0;
        engine::AdFormat format = engine::AdFormat::Interstitial;
        std::uint64_t openedFrame = 0;
        bool rewardEarned = false;
    };
    std::optional<FullScreen> fullScreen() const;
    bool initialized() const { return initialized_; }
    /// The first calls made, up to the config's keptCalls.
    const std::vector<AdCall>& calls() const { return calls_; }
    /// The calls made after calls() was full.
    std::uint64_t callsLeftOut() const { return callsLeftOut_; }

    static std::string formatName(engine::AdFormat format);
    /// Why a show fails while another advertisement covers the screen.
    static constexpr const char* kAnotherOnScreen = "Another advertisement is on screen";

protected:
    /// Why the next load of `format` fails, or nullopt when it loads.
    virtual std::optional<std::string> loadFailure(engine::AdFormat format);

private:
    enum class State { Created, Loading, Loaded, Failed, Showing, Closed };
    struct Subscription {
        engine::AdSubscription id;
        engine::AdEventKind kind;
        engine::AdHandler handler;
    };
    struct Ad {
        engine::AdFormat format = engine::AdFormat::Banner;
        State state = State::Created;
        bool hidden = false;
        std::uint64_t dueFrame = 0;  // of the load, or of the automatic close
        std::uint64_t openedFrame = 0;
        bool rewardEarned = false;
        std::vector<Subscription> subscriptions;
    };
    struct QueuedEvent {
        engine::AdId ad;
        engine::AdEvent event;
    };

    Ad* find(engine::AdId ad);
    const Ad* find(engine::AdId ad) const;
    Ad* newest(engine::AdFormat format, engine::AdId* id);
    void record(std::string call, std::optional<engine::AdFormat> format, std::string detail = {});
    void queue(engine::AdId ad, engine::AdEvent event);
    void finishLoad(engine::AdId id, Ad& ad);
    void tellViewer(engine::AdFormat format, input_event::Ad::Action action, const std::string& message = {},
                    double amount = 0.0, const std::string& rewardType = {}) const;

    AdSdkConfig config_;
    std::map<engine::AdId, Ad> ads_;
    std::vector<QueuedEvent> queued_;
    std::vector<std::function<void()>> pendingCompletions_;
    std::map<engine::AdFormat, std::string> loadFailures_;
    std::function<void(const input_event::Ad&)> viewer_;
    std::vector<AdCall> calls_;
    std::uint64_t callsLeftOut_ = 0;
    std::uint64_t frame_ = 0;
    engine::AdId nextAd_ = 1;
    engine::AdSubscription nextSubscription_ = 1;
    bool initialized_ = false;
};

}  // namespace platform
