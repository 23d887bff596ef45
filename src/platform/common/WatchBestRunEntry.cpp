/*
 * Offers one stage's best run as a pressable panel and keeps the player's request until it is
 * collected. setStages() supplies the list, and panels() turns the chosen stage into one panel, or
 * two when there is a choice. pressAt() tests those same panels and either stores a request or
 * moves the choice on, and takeRequest() hands the request over.
 */
#include "platform/common/WatchBestRunEntry.h"

#include <cctype>
#include <utility>

namespace platform {

namespace {

// In the title's interface units: clear of the play button above and the
// switches below at every aspect the view keeps.
const engine::UiRect kWatchRect{{0.5f, 0.5f}, {0.0f, -200.0f}, {440.0f, 60.0f}};
const engine::UiRect kWatchBesideNextRect{{0.5f, 0.5f}, {-40.0f, -200.0f}, {440.0f, 60.0f}};
const engine::UiRect kNextRect{{0.5f, 0.5f}, {230.0f, -200.0f}, {80.0f, 60.0f}};
constexpr glm::vec4 kEntryColor{0.08f, 0.1f, 0.16f, 0.85f};
constexpr float kFontSize = 28.0f;

ScreenNotice::Panel panel(const engine::UiRect& rect, std::string text) {
    ScreenNotice::Panel shown;
    shown.rect = rect;
    shown.color = kEntryColor;
    shown.text.text = std::move(text);
    shown.text.fontSize = kFontSize;
    return shown;
}

}  // namespace

void WatchBestRunEntry::setStages(std::vector<std::string> stages) {
    // The stage chosen stays chosen while it still has a best run.
    const std::string* chosen = chosenStage();
    // A copy, because the pointer leads into stages_, which the next line replaces.
    const std::string kept = chosen != nullptr ? *chosen : std::string();
    stages_ = std::move(stages);
    // The first stage is the fallback when the kept one is gone.
    chosen_ = 0;
    for (std::size_t index = 0; index < stages_.size(); ++index) {
        if (stages_[index] == kept) {
            chosen_ = index;
        }
    }
}

const std::string* WatchBestRunEntry::chosenStage() const {
    // With no stages the index 0 is already out of range, so the result is null.
    return chosen_ < stages_.size() ? &stages_[chosen_] : nullptr;
}

std::vector<ScreenNotice::Panel> WatchBestRunEntry::panels(const std::string& scene) const {
    const std::string* chosen = chosenStage();
    if (scene != kScene || chosen == nullptr) {
        return {};
    }
    const bool choice = stages_.size() > 1;
    std::vector<ScreenNotice::Panel> shown{
        panel(choice ? kWatchBesideNextRect : kWatchRect, "WATCH BEST RUN: " + label(*chosen))};
    if (choice) {
        shown.push_back(panel(kNextRect, ">"));
    }
    return shown;
}

bool WatchBestRunEntry::pressAt(const std::string& scene,
                                const std::function<bool(const engine::UiRect&)>& contains) {
    const std::vector<ScreenNotice::Panel> shown = panels(scene);
    if (shown.empty()) {
        return false;
    }
    if (contains(shown.front().rect)) {
        // Not null here: panels() returns nothing without a chosen stage.
        request_ = *chosenStage();
        return true;
    }
    if (shown.size() > 1 && contains(shown[1].rect)) {
        // Wraps around: with three stages, index 2 goes back to 0.
        chosen_ = (chosen_ + 1) % stages_.size();
        return true;
    }
    return false;
}

// The exchange empties request_, so one press is reported once.
std::optional<std::string> WatchBestRunEntry::takeRequest() { return std::exchange(request_, std::nullopt); }

// Splits off the trailing digits: "Stage12" stops at 5, giving "STAGE", a space and "12". A name
// without trailing digits, or of digits alone, gets no space.
std::string WatchBestRunEntry::label(const std::string& stage) {
    std::size_t digits = stage.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(stage[digits - 1])) != 0) {
        --digits;
    }
    std::string shown;
    for (const char letter : stage.substr(0, digits)) {
        shown += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    if (digits < stage.size() && digits > 0) {
        shown += ' ';
    }
    return shown + stage.substr(digits);
}

}  // namespace platform
