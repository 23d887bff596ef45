#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "platform/common/RunRecording.h"

namespace desktop {

class DesktopHost;

/// What the game above the host brings to a desktop run.
struct DesktopGame {
    /// The component types scene files may name.
    std::function<void(engine::ComponentRegistry&)> registerComponents;
    /// The stored setting that switches the microphone on.
    std::string microphoneSwitch;
    /// Plays the attract demo on the started host, a line per scene on `out`;
    /// `paced` when someone watches. Returns the number of scenes shown.
    std::function<int(DesktopHost& host, bool paced, std::ostream& out)> runDemo;
    /// The stage in play and its score, so that each stage's best run is kept.
    platform::RunRecording::StageScore stageScore;
};

/// Runs the game in a window from "Intro" until it quits; `args` are the
/// command-line arguments after the program name (--data-dir DIR, --scene
/// NAME, --seed N, --size WxH, --fullscreen, --demo). Where no display can
/// be opened it says so in one line and plays the attract demo offscreen.
/// The shipped data is looked for next to the executable (data/) unless
/// `shippedDataDir` names it. Returns the process exit status.
int runDesktop(const std::vector<std::string>& args, const DesktopGame& game,
               const std::filesystem::path& shippedDataDir = {});

}  // namespace desktop
