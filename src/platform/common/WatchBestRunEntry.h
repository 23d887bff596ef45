#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Parts.h"
#include "platform/common/ScreenNotice.h"

namespace platform {

/// The title's offer to watch a kept best run again: the host draws it over
/// the game's title, between the play button and the row of switches, only
/// while there is a best run. A second panel beside it steps through the
/// stages when more than one has a best run. Nothing the world steps or
/// stores sees it.
class WatchBestRunEntry {
public:
    /// The scene it is shown on.
    static constexpr const char* kScene = "Intro";

    /// The stages with a best run, in play order (none: the entry is not shown).
    void setStages(std::vector<std::string> stages);
    const std::vector<std::string>& stages() const { return stages_; }
    /// The stage whose best run the entry offers now.
    const std::string* chosenStage() const;

    /// What to draw over `scene`: nothing off the title or without a best run.
    std::vector<ScreenNotice::Panel> panels(const std::string& scene) const;
    /// A press that starts on a panel is the entry's (true): the first asks
    /// for the chosen stage's run, the second chooses the next stage.
    bool pressAt(const std::string& scene, const std::function<bool(const engine::UiRect&)>& contains);
    /// The stage the player asked to watch, once.
    std::optional<std::string> takeRequest();

    /// How the entry names a stage: "Stage3" as "STAGE 3".
    static std::string label(const std::string& stage);

private:
    std::vector<std::string> stages_;
    std::size_t chosen_ = 0;
    std::optional<std::string> request_;
};

}  // namespace platform
