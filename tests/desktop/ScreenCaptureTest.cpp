/*
 * Drives a real offscreen host and then reads the written PNG files back to compare them with what
 * was drawn. A screenshot passes through three stages: it is requested, taken from the frame while
 * that frame is drawn and presented, and put on disk by the time flush returns. The tests keep to
 * that order, and also cover the failing writes and the demo run that saves one picture per scene.
 */
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "demo/AttractDemo.h"
#include "platform/gl/PngWriter.h"
#include "SdlTestSupport.h"

namespace {

// The process id keeps parallel test runs apart. Within one run the same name gives the same
// folder, emptied first, so a file from an earlier call can't satisfy a check.
std::filesystem::path freshDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("gapwing-capture-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(ScreenCapture, WritesTheFrameJustDrawnAsAPng) {
    auto host = sdltest::offscreenHost({sdltest::fixtureScenes(), "RenderFixture"});
    ASSERT_NE(host, nullptr);
    const auto file = freshDir("frame") / "screenshot.png";
    const auto sameFrame = freshDir("same-frame") / "screenshot.png";
    sdltest::stepAndGrab(*host, 1);

    host->screenshots().request(file);
    host->screenshots().request(sameFrame);
    EXPECT_TRUE(host->screenshots().pending());
    host->draw();
    // Read between draw and present, because the back buffer's content is undefined once the
    // buffers have been swapped.
    const gl::RgbaImage drawn = host->readFrame();
    host->present();
    EXPECT_FALSE(host->screenshots().pending()) << "read on the frame that asked";
    host->screenshots().flush();

    const gl::RgbaImage saved = gl::readPng(file);
    ASSERT_EQ(saved.width, 540);
    ASSERT_EQ(saved.height, 960);
    EXPECT_EQ(saved.rgba, drawn.rgba) << "the picture is the frame, top row first";
    EXPECT_EQ(gl::readPng(sameFrame).rgba, drawn.rgba) << "every request of the frame gets the whole picture";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
        << "no half-written file is left beside it";
}

TEST(ScreenCapture, APngThatCannotBeWrittenLeavesNothingBehind) {
    const auto dir = freshDir("unwritable");
    // 2 x 2 pixels of 4 bytes make the 16 bytes, so the image itself is valid and only the missing
    // folder can fail the first write.
    const gl::RgbaImage image{2, 2, std::vector<std::uint8_t>(16, 200)};
    EXPECT_FALSE(gl::writePng(image, dir / "missing-folder" / "shot.png"));
    EXPECT_FALSE(gl::writePng(gl::RgbaImage{}, dir / "empty.png"));
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST(AttractDemo, WalksFromTheTitleOnPrintingALineAndSavingAPicturePerScene) {
    auto host = sdltest::offscreenHost({});
    ASSERT_NE(host, nullptr);
    demo::DemoConfig config;
    config.scenes = 3;
    config.maxFrames = 400;  // the third scene, a stage, is shown before this
    std::ostringstream out;
    EXPECT_EQ(demo::runAttractDemo(*host, config, out), 3);

    std::vector<std::string> lines;
    std::istringstream read(out.str());
    for (std::string line; std::getline(read, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 3u) << out.str();
    EXPECT_NE(lines[0].find("Intro"), std::string::npos);
    EXPECT_NE(lines[1].find("Level"), std::string::npos);
    for (const std::string& line : lines) {
        // Takes everything from the data folder to the end of the line as the path, so a printed
        // line must end with its picture's path.
        const std::string picture = line.substr(line.find(host->userDataDir().string()));
        const gl::RgbaImage image = gl::readPng(picture);
        EXPECT_EQ(image.width, 540) << picture;
    }
}

}  // namespace
