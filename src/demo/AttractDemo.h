#pragma once

#include <ostream>

namespace desktop {
class DesktopHost;
}  // namespace desktop

namespace demo {

struct DemoConfig {
    /// The demo ends when this many scenes have been shown.
    int scenes = 6;
    /// ... or after this many frames, whichever comes first.
    int maxFrames = 40 * 240;
    /// A scene's screenshot is taken this many frames in, and taken again
    /// later for scenes that last (stages), so that they show play.
    int firstShotFrame = 30;
    int laterShotFrame = 320;
    /// At the game's frame rate (someone watches), or as fast as it goes.
    bool paced = false;
};

/// Plays the game with the autopilot from the host's start scene
/// on: one line on `out` per scene, a screenshot of each scene in the
/// persistent data folder ("demo-<n>-<scene>.png"). Returns the number of
/// scenes shown.
int runAttractDemo(desktop::DesktopHost& host, const DemoConfig& config, std::ostream& out);

}  // namespace demo
