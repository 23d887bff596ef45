// On the desktop the share button of "Share" puts a PNG of the drawn frame
// into the user's pictures folder, through the media store.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/ScreenNotice.h"

#include "flow/GameComponents.h"
#include "share/ScreenCaptureScript.h"
#include "platform/gl/PngWriter.h"
#include "platform/sdl/DesktopHost.h"
#include "SdlTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Keeps a copy of each line, because a string_view does not own its text and may not outlive the
// call.
struct LinesSaid final : engine::Log {
    void write(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// Empties the folder before use, since tests here count the files they find. The process id
// separates runs that happen at the same time.
fs::path freshDir(const std::string& name) {
    const auto dir = fs::temp_directory_path() / ("gapwing-share-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Starts the shipped "Share" scene with a data folder of the caller's choosing. Environment
// variables that should point the host at a test's own home must be set before this call. Returns
// null, with the error already reported as a test failure, when the host cannot be made, so
// callers check the result before using it.
std::unique_ptr<desktop::DesktopHost> shareHost(const fs::path& dataDir) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    desktop::HostConfig config;
    config.registerComponents = game::registerGameComponents;
    config.shippedDataDir = sdltest::shippedData();
    config.userDataDir = dataDir;
    config.memorySettings = true;
    config.startScene = "Share";
    config.seed = 7;
    std::string error;
    auto host = desktop::DesktopHost::create(config, error);
    EXPECT_NE(host, nullptr) << error;
    if (host) {
        host->setFrameSeconds(1.0 / 40.0);
    }
    return host;
}

// The error_code overload doesn't throw: a folder that doesn't exist gives an empty list, and the
// caller's size check then fails with a readable message. The order of the paths is unspecified.
std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        files.push_back(entry.path());
    }
    return files;
}

TEST(ShareOnTheDesktop, TheShareButtonPutsThePictureOfTheDrawnFrameIntoThePicturesFolder) {
    const fs::path home = freshDir("home");
    // Set before the host is made, so that the picture lands in the temporary home and not in that
    // of whoever runs the test. "Bilder" differs from the default "Pictures", which shows that the
    // variable is followed.
    const sdltest::ScopedEnv env{{"XDG_PICTURES_DIR", (home / "Bilder").c_str()}, {"HOME", home.c_str()}};
    auto host = shareHost(home / "data");
    ASSERT_NE(host, nullptr);
    sdltest::stepAndGrab(*host, 3);
    ASSERT_TRUE(host->world().pressButton("BUTTON_SHARE"));

    // The frame that handles the press is the one captured: drawn without the buttons.
    host->input().newFrame();
    host->pollEvents();
    host->stepWorld();
    host->draw();
    // Read before present, while the back buffer still holds the frame that the saved file is
    // compared with below.
    const gl::RgbaImage drawn = host->readFrame();
    host->present();
    EXPECT_EQ(host->world().find("BUTTON_SHARE"), nullptr);

    const fs::path gallery = home / "Bilder" / "Gapwing";
    // The button's return marks the end of the capture. The limit of 400 frames, 10 seconds of
    // game time at 1/40 second each, keeps a capture that never ends from hanging the test.
    for (int frame = 0; frame < 400 && host->world().find("BUTTON_SHARE") == nullptr; ++frame) {
        sdltest::stepAndGrab(*host, 1);
    }
    EXPECT_NE(host->world().find("BUTTON_SHARE"), nullptr) << "the menu shows again";
    const std::vector<fs::path> pictures = filesIn(gallery);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].filename().string().starts_with("screenshot_"));
    EXPECT_EQ(pictures[0].extension(), ".png");
    const gl::RgbaImage saved = gl::readPng(pictures[0]);
    ASSERT_EQ(saved.width, drawn.width);
    ASSERT_EQ(saved.height, drawn.height);
    EXPECT_EQ(saved.rgba, drawn.rgba);

    // A phone would show a toast; the window says where the picture went
    // for a few seconds, and then not.
    ASSERT_TRUE(host->screenNotice().visible());
    EXPECT_EQ(host->screenNotice().panel().text.text, "Saved to Bilder/Gapwing");
    // Steps the full display time of the notice, counted in frames and not in real time, so a slow
    // machine doesn't change the result.
    sdltest::stepAndGrab(*host, platform::ScreenNotice::kShownFrames);
    EXPECT_FALSE(host->screenNotice().visible());
    fs::remove_all(home);
}

TEST(ShareOnTheDesktop, PicturesFolderFollowsXdgUserDirs) {
    const fs::path home = freshDir("dirs");
    fs::create_directories(home / ".config");
    // The temporary stream closes at the end of the statement, so the whole text is on disk before
    // picturesFolder reads it.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                          "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                          "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n";
    {
        const sdltest::ScopedEnv env{{"HOME", home.c_str()}};
        // With both variables unset, the lookup has to find .config below HOME and replace $HOME
        // in the file's entry, which gives home / "Fotos".
        unsetenv("XDG_PICTURES_DIR");
        unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(desktop::picturesFolder(), home / "Fotos");
        // Without the file there is no entry to follow, and the answer falls back to "Pictures" in
        // the home folder.
        fs::remove(home / ".config" / "user-dirs.dirs");
        EXPECT_EQ(desktop::picturesFolder(), home / "Pictures");
        // Once set, the variable is used as it stands, and the fallback below HOME no longer
        // applies.
        const sdltest::ScopedEnv pictures{{"XDG_PICTURES_DIR", "/srv/pictures"}};
        EXPECT_EQ(desktop::picturesFolder(), fs::path("/srv/pictures"));
    }
    fs::remove_all(home);
}

TEST(ShareOnTheDesktop, MediaStoreTakesAFreeNameAndRefusesTitlesThatAreNoFileName) {
    const fs::path dir = freshDir("store");
    std::ofstream(dir / "shot.png") << "png bytes";
    LinesSaid player;
    desktop::DesktopGallery gallery(dir / "Gapwing", player);
    const std::string first = gallery.insertImage(dir / "shot.png", "screenshot_2024_3_7_9_5_2.png", "");
    // The same title again must not overwrite the first picture: "_2" goes before the extension,
    // so "..._5_2.png" becomes "..._5_2_2.png".
    const std::string second = gallery.insertImage(dir / "shot.png", "screenshot_2024_3_7_9_5_2.png", "");
    EXPECT_EQ(first, "file://" + (dir / "Gapwing" / "screenshot_2024_3_7_9_5_2.png").string());
    EXPECT_EQ(second, "file://" + (dir / "Gapwing" / "screenshot_2024_3_7_9_5_2_2.png").string());
    // A title has to be a plain file name. From the Gapwing folder, "../escape.png" would land in
    // dir itself, which is where the check further down looks for it.
    for (const char* title : {"../escape.png", "a/b.png", "..", ""}) {
        EXPECT_EQ(gallery.insertImage(dir / "shot.png", title, ""), "") << title;
    }
    // A source that doesn't exist gives an empty result too, and the count of two shows that it
    // left no empty file in the gallery.
    EXPECT_EQ(gallery.insertImage(dir / "missing.png", "x.png", ""), "");
    EXPECT_EQ(filesIn(dir / "Gapwing").size(), 2u);
    EXPECT_FALSE(fs::exists(dir / "escape.png"));
    // The player hears of the two pictures filed, and of nothing the game refused itself.
    EXPECT_EQ(player.lines,
              (std::vector<std::string>{"Screenshot saved to " + (dir / "Gapwing" / "screenshot_2024_3_7_9_5_2.png").string(),
                                        "Screenshot saved to " + (dir / "Gapwing" / "screenshot_2024_3_7_9_5_2_2.png").string()}));
    fs::remove_all(dir);
}

TEST(ShareOnTheDesktop, PlayerIsToldOfAFolderThatCannotBeWrittenAndOfAScannedCopy) {
    const fs::path dir = freshDir("blocked");
    std::ofstream(dir / "shot.png") << "png bytes";
    // A regular file in the folder's place makes creating the folder fail for every user. Removed
    // write permission would not stop a test that runs as root.
    std::ofstream(dir / "Pictures") << "a file where the folder should be";
    LinesSaid player;
    std::vector<std::string> onScreen;
    const auto toast = [&](const std::string& line) { onScreen.push_back(line); };
    desktop::DesktopGallery blocked(dir / "Pictures" / "Gapwing", player, toast);
    EXPECT_EQ(blocked.insertImage(dir / "shot.png", "x.png", ""), "");
    // An empty path stands for "no pictures folder". The test passes it in directly and leaves
    // HOME alone.
    desktop::DesktopGallery nowhere({}, player, toast);
    EXPECT_EQ(nowhere.insertImage(dir / "shot.png", "x.png", ""), "");
    ASSERT_EQ(player.lines.size(), 2u);
    // Compares the start of the line only, so whatever follows the path is left open.
    EXPECT_TRUE(player.lines[0].starts_with("Screenshot not saved: cannot write " +
                                            (dir / "Pictures" / "Gapwing" / "x.png").string()))
        << player.lines[0];
    EXPECT_EQ(player.lines[1], "Screenshot not saved: no pictures folder (HOME is not set)");
    // Below API 29 the game copies the picture itself and only asks for a scan.
    nowhere.scanFile(dir / "DCIM" / "Screenshots" / "x.png");
    EXPECT_EQ(player.lines.back(), "Screenshot saved to " + (dir / "DCIM" / "Screenshots" / "x.png").string());
    EXPECT_EQ(onScreen,
              (std::vector<std::string>{"Screenshot not saved", "Screenshot not saved", "Saved to DCIM/Screenshots"}));
    fs::remove_all(dir);
}

TEST(ShareOnTheDesktop, DefaultDescriptionTakesTheMediaStorePath) {
    // The level decides how the game saves: at 29 it hands the picture to the media store, which
    // on the desktop is DesktopGallery, instead of copying the file itself.
    EXPECT_EQ(game::ScreenCaptureScript::apiLevel(desktop::defaultDesktopDescription()), 29);
}

}  // namespace
