// gapwing: the desktop game, or `gapwing sim` for the headless simulator.

#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "sim/Sim.h"

#ifdef GAPWING_DESKTOP
#include "demo/AttractDemo.h"
#include "flow/GameComponents.h"
#include "flow/StageScore.h"
#include "flow/StoredKeys.h"
#include "platform/sdl/DesktopMain.h"
#include "platform/sdl/DesktopOptions.h"
#endif

namespace {

// Chooses what to run from the first argument alone and returns that choice's result as the exit
// status. Anything other than sim or a help flag goes on, with the whole argument list, to the
// desktop host, which is compiled in only under GAPWING_DESKTOP.
constexpr const char* kUsage = R"(Usage: gapwing [flags]        play the game in a window
       gapwing sim [flags]    run the game headless (see gapwing sim --help)
       gapwing --help         show this text
)";

bool isHelp(const std::string& argument) { return argument == "--help" || argument == "-h"; }

int runDesktopHost(const std::vector<std::string>& args) {
#ifdef GAPWING_DESKTOP
    desktop::DesktopGame desktopGame;
    desktopGame.registerComponents = game::registerGameComponents;
    desktopGame.stageScore = game::stageScore;
    desktopGame.microphoneSwitch = std::string(game::keys::kMicrophone);
    // Each call starts from a default DemoConfig and overrides only the pacing.
    desktopGame.runDemo = [](desktop::DesktopHost& host, bool paced, std::ostream& out) {
        demo::DemoConfig config;
        config.paced = paced;
        return demo::runAttractDemo(host, config, out);
    };
    return desktop::runDesktop(args, desktopGame);
#else
    (void)args;
    std::cerr << "gapwing: this build has no desktop host; use gapwing sim\n";
    // Without the desktop host, even a bare `gapwing` ends here with a failing status.
    return 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "sim") {
        // Drops the leading word, so `gapwing sim --help` reaches the simulator as just --help and
        // not the help branch below.
        return sim::runSim(std::span(args).subspan(1), std::cout, std::cerr);
    }
    if (!args.empty() && isHelp(args.front())) {
        std::cout << kUsage;
#ifdef GAPWING_DESKTOP
        std::cout << '\n' << desktop::desktopUsage();
#endif
        return 0;
    }
    return runDesktopHost(args);
}
