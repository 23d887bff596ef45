/*
 * Simulates an advertising service with a table of advertisements that move through loading,
 * showing and closing. Calls from the game and the host change that table, while the resulting
 * events wait in a queue until deliverEvents runs the handlers. Delays are counted in frames, so
 * delayed loads and automatic closes happen only as the host calls advanceTo. The host's viewer
 * methods pick an advertisement by format and report what took effect to the listener.
 */
#include "platform/common/AdvertisingSdk.h"

#include <algorithm>
#include <utility>

namespace platform {

using engine::AdEvent;
using engine::AdEventKind;
using engine::AdFormat;
using engine::AdId;

namespace {

AdEvent eventOf(AdEventKind kind, std::string message = {}) {
    AdEvent event;
    event.kind = kind;
    event.message = std::move(message);
    return event;
}

}  // namespace

AdvertisingSdk::AdvertisingSdk(AdSdkConfig config) : config_(std::move(config)) {}

std::string AdvertisingSdk::formatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "banner";
}

// --- what the game calls ---

void AdvertisingSdk::initialize(std::function<void()> onComplete) {
    record("initialise", {}, "");
    // The flag is set at once, but the callback waits for deliverEvents and so does not run inside
    // this call.
    initialized_ = true;
    if (onComplete) {
        pendingCompletions_.push_back(std::move(onComplete));
    }
}

void AdvertisingSdk::setNonPersonalizedConsent() { record("consent", {}, "non-personalised"); }

AdId AdvertisingSdk::create(AdFormat format, std::string_view unitId) {
    // Ids start at 1 and grow, so the map's order is the order of creation; newest and
    // visibleBanner rely on that when they walk it backwards.
    const AdId id = nextAd_++;
    Ad ad;
    ad.format = format;
    ads_.emplace(id, std::move(ad));
    record("create", format, std::string(unitId));
    return id;
}

engine::AdSubscription AdvertisingSdk::subscribe(AdId ad, AdEventKind kind, engine::AdHandler handler) {
    Ad* target = find(ad);
    if (target == nullptr) {
        // No subscription has the id 0, as they are numbered from 1.
        return 0;
    }
    const engine::AdSubscription id = nextSubscription_++;
    target->subscriptions.push_back({id, kind, std::move(handler)});
    return id;
}

void AdvertisingSdk::unsubscribe(AdId ad, engine::AdSubscription subscription) {
    Ad* target = find(ad);
    if (target == nullptr) {
        return;
    }
    record("unsubscribe", target->format);
    std::erase_if(target->subscriptions,
                  [subscription](const Subscription& entry) { return entry.id == subscription; });
}

void AdvertisingSdk::load(AdId ad, const engine::AdRequest& request) {
    Ad* target = find(ad);
    if (target == nullptr) {
        return;
    }
    std::string keywords;
    for (const std::string& keyword : request.keywords) {
        keywords += keywords.empty() ? keyword : "," + keyword;
    }
    record("load", target->format, keywords);
    target->state = State::Loading;
    // A load at frame 100 with loadFrames 8 is due at 108. A negative delay is raised to 0 before
    // the cast, which would otherwise turn it into a huge unsigned number. Later changes to
    // loadFrames do not move this due frame.
    target->dueFrame = frame_ + static_cast<std::uint64_t>(std::max(config_.loadFrames, 0));
    // Without a delay the load is settled before this call returns, though its event still waits
    // for deliverEvents.
    if (config_.loadFrames <= 0) {
        finishLoad(ad, *target);
    }
}

bool AdvertisingSdk::isLoaded(AdId ad) const {
    const Ad* target = find(ad);
    return target != nullptr && target->state == State::Loaded;
}

void AdvertisingSdk::show(AdId ad) {
    Ad* target = find(ad);
    if (target == nullptr) {
        return;
    }
    record("show", target->format);
    // A banner does not enter Showing: it stays in its load state and only the hidden flag
    // changes. It can therefore be shown before its load ends, and fullScreen does not see it.
    if (target->format == AdFormat::Banner) {
        target->hidden = false;
        return;
    }
    if (target->state != State::Loaded) {
        return;
    }
    if (fullScreen()) {
        // One advertisement never goes over another: this one stays loaded.
        queue(ad, eventOf(AdEventKind::FailedToShow, kAnotherOnScreen));
        return;
    }
    target->state = State::Showing;
    target->openedFrame = frame_;
    target->rewardEarned = false;
    // Opened at frame 100 with autoCloseFrames 40, it closes on the first advance to 140 or
    // beyond. With 0 the due frame is already reached, so advanceTo also checks that the setting
    // is positive.
    target->dueFrame = frame_ + static_cast<std::uint64_t>(config_.autoCloseFrames);
    queue(ad, eventOf(AdEventKind::Opened));
}

void AdvertisingSdk::hide(AdId ad) {
    if (Ad* target = find(ad)) {
        record("hide", target->format);
        target->hidden = true;
    }
}

void AdvertisingSdk::destroy(AdId ad) {
    if (const Ad* target = find(ad)) {
        // Recorded before the erase, which ends the life of what target points to. Events still
        // queued for this id are skipped on delivery.
        record("destroy", target->format);
        ads_.erase(ad);
    }
}

void AdvertisingSdk::deliverEvents() {
    // The list is swapped out first, so a completion that calls initialize again adds to the next
    // delivery, not to the list being walked.
    for (std::function<void()>& completion : std::exchange(pendingCompletions_, {})) {
        completion();
    }
    // Handlers may load, destroy or subscribe: walk a copy of the queue and
    // look each advertisement up again for every event.
    const std::vector<QueuedEvent> events = std::exchange(queued_, {});
    for (const QueuedEvent& queued : events) {
        const Ad* target = find(queued.ad);
        if (target == nullptr) {
            continue;
        }
        // The handlers are copied because one of them may change the subscriptions or destroy the
        // advertisement. One that is unsubscribed by an earlier handler of the same event still
        // runs this time.
        std::vector<engine::AdHandler> handlers;
        for (const Subscription& subscription : target->subscriptions) {
            if (subscription.kind == queued.event.kind) {
                handlers.push_back(subscription.handler);
            }
        }
        for (const engine::AdHandler& handler : handlers) {
            handler(queued.event);
        }
    }
}

// --- what the host calls ---

void AdvertisingSdk::advanceTo(std::uint64_t frame) {
    frame_ = frame;
    // Finishing and closing only change states and queue events; no event handler runs during this
    // walk of the map.
    for (auto& [id, ad] : ads_) {
        if (ad.state == State::Loading && ad.dueFrame <= frame_) {
            finishLoad(id, ad);
        } else if (ad.state == State::Showing && config_.autoCloseFrames > 0 && ad.dueFrame <= frame_) {
            ad.state = State::Closed;
            queue(id, eventOf(AdEventKind::Closed));
        }
    }
}

void AdvertisingSdk::setLoadFailure(AdFormat format, std::optional<std::string> message) {
    // The listener is told first, since the message is moved away below. Loads already pending are
    // affected too, because the failure is looked up when a load finishes.
    tellViewer(format, message ? input_event::Ad::Action::FailLoad : input_event::Ad::Action::LoadOk,
               message.value_or(""));
    if (message) {
        loadFailures_[format] = std::move(*message);
    } else {
        loadFailures_.erase(format);
    }
}

void AdvertisingSdk::completeLoads(AdFormat format) {
    for (auto& [id, ad] : ads_) {
        if (ad.format == format && ad.state == State::Loading) {
            finishLoad(id, ad);
        }
    }
}

bool AdvertisingSdk::open(AdFormat format) {
    AdId id = 0;
    Ad* ad = newest(format, &id);
    // A banner only has to exist, while the other formats must be on screen.
    if (ad == nullptr || (format != AdFormat::Banner && ad->state != State::Showing)) {
        return false;
    }
    queue(id, eventOf(AdEventKind::Opened));
    tellViewer(format, input_event::Ad::Action::Open);
    return true;
}

bool AdvertisingSdk::close(AdFormat format) {
    AdId id = 0;
    Ad* ad = newest(format, &id);
    if (ad == nullptr || (format != AdFormat::Banner && ad->state != State::Showing)) {
        return false;
    }
    // A closed banner keeps its state and so can stay visible; an interstitial or rewarded
    // advertisement must be loaded again before its next show.
    if (format != AdFormat::Banner) {
        ad->state = State::Closed;
    }
    queue(id, eventOf(AdEventKind::Closed));
    tellViewer(format, input_event::Ad::Action::Close);
    return true;
}

bool AdvertisingSdk::leaveApplication(AdFormat format) {
    AdId id = 0;
    // Any state will do here, even an advertisement that was never loaded.
    if (newest(format, &id) == nullptr) {
        return false;
    }
    queue(id, eventOf(AdEventKind::LeftApplication));
    tellViewer(format, input_event::Ad::Action::Leave);
    return true;
}

bool AdvertisingSdk::earnReward(AdFormat format, double amount, std::string type) {
    AdId id = 0;
    Ad* ad = newest(format, &id);
    // Banners get false here as well, as they do not enter Showing.
    if (ad == nullptr || ad->state != State::Showing) {
        return false;
    }
    ad->rewardEarned = true;
    AdEvent event = eventOf(AdEventKind::EarnedReward);
    event.rewardAmount = amount;
    // Told before the type is moved into the event, so that both receive it.
    tellViewer(format, input_event::Ad::Action::Reward, {}, amount, type);
    event.rewardType = std::move(type);
    queue(id, std::move(event));
    return true;
}

bool AdvertisingSdk::failToShow(AdFormat format, std::string message) {
    AdId id = 0;
    Ad* ad = newest(format, &id);
    if (ad == nullptr || (ad->state != State::Loaded && ad->state != State::Showing)) {
        return false;
    }
    // The advertisement is used up and needs a new load, unlike one that show turns away because
    // another covers the screen, which stays loaded.
    ad->state = State::Closed;
    tellViewer(format, input_event::Ad::Action::FailShow, message);
    queue(id, eventOf(AdEventKind::FailedToShow, std::move(message)));
    return true;
}

std::optional<AdId> AdvertisingSdk::visibleBanner() const {
    // Walks from the highest id down, so the latest of several loaded banners wins.
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
        const Ad& ad = it->second;
        if (ad.format == AdFormat::Banner && ad.state == State::Loaded && !ad.hidden) {
            return it->first;
        }
    }
    return std::nullopt;
}

std::optional<AdvertisingSdk::FullScreen> AdvertisingSdk::fullScreen() const {
    for (const auto& [id, ad] : ads_) {
        // The first match is enough: show refuses to open a second one while this finds any.
        if (ad.state == State::Showing) {
            return FullScreen{id, ad.format, ad.openedFrame, ad.rewardEarned};
        }
    }
    return std::nullopt;
}

void AdvertisingSdk::tellViewer(AdFormat format, input_event::Ad::Action action, const std::string& message,
                                double amount, const std::string& rewardType) const {
    if (viewer_) {
        viewer_(input_event::Ad{.format = format, .action = action, .message = message, .amount = amount,
                                .rewardType = rewardType});
    }
}

std::optional<std::string> AdvertisingSdk::loadFailure(AdFormat format) {
    const auto failure = loadFailures_.find(format);
    if (failure == loadFailures_.end()) {
        return std::nullopt;
    }
    return failure->second;
}

// --- inside ---

AdvertisingSdk::Ad* AdvertisingSdk::find(AdId ad) {
    const auto found = ads_.find(ad);
    return found == ads_.end() ? nullptr : &found->second;
}

const AdvertisingSdk::Ad* AdvertisingSdk::find(AdId ad) const {
    const auto found = ads_.find(ad);
    return found == ads_.end() ? nullptr : &found->second;
}

// With id 1 showing and id 2 loading, this gives 1; once 1 has closed, it gives 2. `id` is written
// only when something is found.
AdvertisingSdk::Ad* AdvertisingSdk::newest(AdFormat format, AdId* id) {
    // The one on screen first: a reward may already have asked for the next.
    for (auto& [key, ad] : ads_) {
        if (ad.format == format && ad.state == State::Showing) {
            *id = key;
            return &ad;
        }
    }
    for (auto it = ads_.rbegin(); it != ads_.rend(); ++it) {
        if (it->second.format == format) {
            *id = it->first;
            return &it->second;
        }
    }
    return nullptr;
}

void AdvertisingSdk::record(std::string call, std::optional<AdFormat> format, std::string detail) {
    // With keptCalls at 1000, the 1001st call only raises the counter, so the list keeps the
    // earliest calls.
    if (calls_.size() >= config_.keptCalls) {
        ++callsLeftOut_;
        return;
    }
    calls_.push_back({frame_, std::move(call), format ? formatName(*format) : std::string(), std::move(detail)});
}

// Holds the id and no pointer, since the advertisement may be destroyed before delivery.
void AdvertisingSdk::queue(AdId ad, AdEvent event) { queued_.push_back({ad, std::move(event)}); }

// Delayed, immediate and forced loads all end here, so a failure that has been set applies to each
// of them.
void AdvertisingSdk::finishLoad(AdId id, Ad& ad) {
    if (std::optional<std::string> failure = loadFailure(ad.format)) {
        ad.state = State::Failed;
        queue(id, eventOf(AdEventKind::FailedToLoad, std::move(*failure)));
        return;
    }
    ad.state = State::Loaded;
    queue(id, eventOf(AdEventKind::Loaded));
}

}  // namespace platform
