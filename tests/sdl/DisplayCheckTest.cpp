/*
 * Runs the display check under chosen environment variables and compares its state and its
 * one-line message with a table. DisplayEnv changes the variables of the whole process and puts
 * them back when it goes out of scope, so it has to outlive the call under test. The check result
 * then goes to offscreenLine, which words the message. The last test goes through the command line
 * instead and looks at the exit status.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/DesktopMain.h"
#include "platform/sdl/DisplayCheck.h"

namespace {

/// The three variables SDL looks at, set (or unset, for nullptr) for one test.
class DisplayEnv {
public:
    DisplayEnv(const char* display, const char* wayland, const char* driver) {
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
        set("SDL_VIDEODRIVER", driver);
    }
    DisplayEnv(const DisplayEnv&) = delete;
    DisplayEnv& operator=(const DisplayEnv&) = delete;
    // Puts each variable back as it was: one that was unset is unset again, not left as an empty
    // string.
    ~DisplayEnv() {
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }

private:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv runs, because the pointer from getenv may no
        // longer be valid afterwards.
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

struct DisplayCase {
    const char* name;
    const char* display;
    const char* wayland;
    const char* driver;
    desktop::DisplayCheck::State state;
    const char* linePart;
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

class DisplayCheckTest : public testing::TestWithParam<DisplayCase> {};

// A display that is named but does not answer must not pass for a window:
// SDL would quietly draw offscreen and the game would run unseen, forever.
TEST_P(DisplayCheckTest, TellsAnUnusableDisplayFromNoneInOneLine) {
    const DisplayCase& c = GetParam();
    // Held in a named object until the test ends; a temporary would restore the variables before
    // checkDisplay reads them.
    const DisplayEnv env(c.display, c.wayland, c.driver);
    const desktop::DisplayCheck check = desktop::checkDisplay();
    EXPECT_EQ(check.state, c.state) << check.why;
    const std::string line = desktop::offscreenLine(check);
    EXPECT_NE(line.find(c.linePart), std::string::npos) << line;
    EXPECT_NE(line.find("playing the attract demo offscreen"), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

using State = desktop::DisplayCheck::State;

// The display :12345 leads to both states: with the driver set to offscreen it counts as None,
// while with x11 or no driver it is Unusable.
INSTANTIATE_TEST_SUITE_P(
    Environments, DisplayCheckTest,
    testing::Values(DisplayCase{"Nothing", nullptr, nullptr, nullptr, State::None, "No display:"},
                    DisplayCase{"OffscreenAskedFor", ":12345", nullptr, "offscreen", State::None, "No display:"},
                    DisplayCase{"X11WithoutAServer", ":12345", nullptr, nullptr, State::Unusable,
                                "No usable display: DISPLAY=:12345 cannot be used"},
                    DisplayCase{"WaylandWithoutACompositor", nullptr, "gapwing-no-such-compositor", nullptr,
                                State::Unusable, "WAYLAND_DISPLAY=gapwing-no-such-compositor cannot be used"},
                    DisplayCase{"X11DriverAskedForWithoutAServer", ":12345", nullptr, "x11", State::Unusable,
                                "DISPLAY=:12345 cannot be used"}),
    [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

TEST(DesktopCommandLine, AnUnknownSceneIsRefusedWithStatusTwo) {
    const DisplayEnv env(nullptr, nullptr, "offscreen");
    // The second name is a path, not a bare name, and gets the same status as a scene that does
    // not exist.
    for (const char* scene : {"NoSuchScene", "../scenes/Intro", ""}) {
        EXPECT_EQ(desktop::runDesktop({"--scene", scene}, desktop::DesktopGame{}, GAPWING_DATA_DIR), 2) << scene;
    }
}

}  // namespace
