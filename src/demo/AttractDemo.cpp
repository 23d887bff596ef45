/*
 * Plays a bounded number of scenes and frames, with the autopilot handling the input before each
 * world step. The scene-load handler and the frame loop share the scene count, frame count and
 * screenshot path, so a load during a step restarts the count before that frame is drawn.
 */
#include "demo/AttractDemo.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "autopilot/Autopilot.h"
#include "engine/Subscriptions.h"
#include "platform/sdl/DesktopHost.h"

namespace demo {

int runAttractDemo(desktop::DesktopHost& host, const DemoConfig& config, std::ostream& out) {
    engine::World& world = host.world();
    std::error_code error;
    // Taking an error code keeps a failure from throwing; the demo goes on regardless.
    std::filesystem::create_directories(host.userDataDir(), error);

    autopilot::Autopilot autopilot;
    int scenesShown = 0;
    int framesInScene = 0;
    std::filesystem::path shot;
    const engine::Subscription nameScenes = world.onSceneLoaded([&](const std::string& scene) {
        ++scenesShown;
        framesInScene = 0;
        shot = host.userDataDir() / ("demo-" + std::to_string(scenesShown) + "-" + scene + ".png");
        if (scenesShown <= config.scenes) {
            out << "Demo: scene " << scene << ", screenshot " << shot.string() << '\n' << std::flush;
        }
    });
    host.setFrameSeconds(1.0 / 40.0);  // paced runs measure it instead
    for (int frame = 0; frame < config.maxFrames; ++frame) {
        host.input().newFrame();
        if (!host.pollEvents()) {
            break;
        }
        autopilot.beforeFrame(world, host.input());
        host.stepWorld();
        // The load after the last wanted scene ends the loop, so that scene plays out: with scenes
        // = 6 the seventh load stops here and min(7, 6) returns 6.
        if (scenesShown > config.scenes || world.quitRequested()) {
            break;
        }
        ++framesInScene;
        if (framesInScene == config.firstShotFrame || framesInScene == config.laterShotFrame) {
            host.screenshots().request(shot);
        }
        host.draw();
        host.present();
        if (config.paced) {
            host.pace();
        }
    }
    host.screenshots().flush();
    return std::min(scenesShown, config.scenes);
}

}  // namespace demo
