// F11 under a real X server, with a window manager (openbox) and without
// one: full screen and back, again and again, and each time the picture is
// drawn at the size the window really has, so it fills the screen in full
// screen and the window after. Pictures are left in build/sdl-pictures.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"

// Runs a desktop host on an Xvfb server of its own and presses F11 four times, once with openbox
// running and once without. VirtualScreen starts the server and learns its display; DISPLAY has to
// be set from that before the window manager and the host start, since both find the server
// through it. After each press, frames are run until the server's window size and the drawable
// size both match the expected one, and then the layout and the picture are taken. The locals go
// in reverse order, so the host closes first and the server ends last.
extern char** environ;

namespace {

// Screen and window have the same shape, 1080/1920 = 540/960 = 0.5625, which is why the view can
// be expected to fill both without a border.
constexpr glm::ivec2 kScreen{1080, 1920};
constexpr glm::ivec2 kWindow{540, 960};

/// A child process, ended when this goes.
class Child {
public:
    // argv is taken by value because posix_spawnp wants writable char pointers; they point into
    // these strings, which live until the call is over. The list must end with a null pointer.
    Child(std::vector<std::string> argv, posix_spawn_file_actions_t* actions = nullptr) {
        std::vector<char*> pointers;
        for (auto& argument : argv) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);
        // A failed spawn may leave the pid unspecified, so it is set back to -1, which started()
        // and the destructor take as no child.
        if (posix_spawnp(&pid_, pointers[0], actions, nullptr, pointers.data(), environ) != 0) {
            pid_ = -1;
        }
    }
    // A copy would signal and wait for the same process a second time.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        // The check matters: kill with -1 would signal every process this user may signal. waitpid
        // then collects the ended child, so that no zombie stays behind.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

/// Xvfb on a display number it picks itself, which it tells through a pipe.
struct VirtualScreen {
    VirtualScreen() {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The server needs just the writing end, which it inherits under the same number that
        // -displayfd names. The reading end is closed in the child.
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string size = std::to_string(kScreen.x) + "x" + std::to_string(kScreen.y) + "x24";
        server = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten",
                                     "tcp"},
            &actions);
        posix_spawn_file_actions_destroy(&actions);
        // This process must give up its writing end too. Otherwise the read below would never see
        // the end of the pipe if the server quit without a word, and the test would hang.
        close(fds[1]);
        std::string number;
        char digit = 0;
        // One byte at a time up to the line end: "7\n" becomes ":7". End of pipe or an error also
        // ends the loop, and with no digits read the display stays empty.
        while (read(fds[0], &digit, 1) == 1 && digit != '\n') {
            number += digit;
        }
        close(fds[0]);
        if (!number.empty()) {
            display = ":" + number;
        }
    }
    std::unique_ptr<Child> server;
    std::string display;  // empty: no server
};

// This only queues the key; the host takes it up in pollEvents on the next frame.
void pressF11(desktop::DesktopHost& host) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = host.window().id();
    event.key.keysym.sym = SDLK_F11;
    event.key.keysym.scancode = SDL_SCANCODE_F11;
    event.key.repeat = 0;
    SDL_PushEvent(&event);
}

void frame(desktop::DesktopHost& host) {
    host.input().newFrame();
    host.pollEvents();
    host.stepWorld();
    host.draw();
    host.present();
}

class FullScreen : public ::testing::TestWithParam<bool> {};

TEST_P(FullScreen, F11TogglesAndThePictureFillsWhatTheWindowReallyIs) {
    const bool withManager = GetParam();
    // Declared before everything that connects to it, so it is destroyed after them.
    VirtualScreen screen;
    ASSERT_FALSE(screen.display.empty()) << "Xvfb started";
    sdltest::ScopedEnv env{{"DISPLAY", screen.display.c_str()}};
    std::unique_ptr<Child> manager;
    if (withManager) {
        manager = std::make_unique<Child>(std::vector<std::string>{"openbox", "--sm-disable"});
        ASSERT_TRUE(manager->started()) << "openbox started";
    }
    sdltest::HostOptions options;
    options.scene = "Level";
    options.videoDriver = "x11";
    auto host = sdltest::offscreenHost(options);
    ASSERT_NE(host, nullptr);
    // A spawned manager needs time to take over the screen, so its presence is awaited over
    // several frames instead of checked once.
    ASSERT_TRUE(sdltest::eventually([&] {
        frame(*host);
        return host->window().windowManagerRuns() == withManager;
    })) << "the window manager is " << (withManager ? "up" : "absent");
    ASSERT_TRUE(sdltest::eventually([&] {
        frame(*host);
        return host->window().serverSize() == kWindow;
    })) << "the window opens at the size asked for";

    const char* names[] = {"full", "window", "full-again", "window-again"};
    for (int press = 0; press < 4; ++press) {
        // Presses 0 and 2 go to full screen, 1080x1920; presses 1 and 3 come back to 540x960.
        const glm::ivec2 expected = press % 2 == 0 ? kScreen : kWindow;
        pressF11(*host);
        const bool reached = sdltest::eventually([&] {
            frame(*host);
            // Both sizes are needed: the server's tells what the window really is, the drawable's
            // what the game draws to, and one can change before the other.
            return host->window().serverSize() == expected && host->window().drawableSize() == expected;
        });
        // The server's size is optional; 0x0 in the message means it gave none.
        const glm::ivec2 real = host->window().serverSize().value_or(glm::ivec2(0));
        const glm::ivec2 drawn = host->window().drawableSize();
        ASSERT_TRUE(reached) << names[press] << ": the server has " << real.x << "x" << real.y << ", the game draws "
                             << drawn.x << "x" << drawn.y;
        // The play field has the screen's shape: it fills it, no border.
        const gl::PixelRect view = host->layout().view();
        EXPECT_EQ(view.width, static_cast<float>(expected.x)) << names[press];
        EXPECT_EQ(view.height, static_cast<float>(expected.y)) << names[press];
        EXPECT_EQ(host->window().fullscreen(), press % 2 == 0);
        frame(*host);
        // Drawn once more because frame() has already presented, and after a swap the back
        // buffer's content is undefined. The picture is read before the next present.
        host->draw();
        sdltest::savePicture(host->readFrame(), std::string("full-screen-") + (withManager ? "openbox-" : "no-manager-") +
                                                    names[press]);
        host->present();
    }
}

INSTANTIATE_TEST_SUITE_P(X11, FullScreen, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "UnderOpenbox" : "WithoutWindowManager"; });

}  // namespace
