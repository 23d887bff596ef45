/*
 * Checks what writing a PNG does to the files around it: a link waiting under a temporary name,
 * and an old picture when the write fails. Each test works in a fresh folder of its own, which is
 * removed afterwards.
 */
#include "platform/gl/PngWriter.h"

#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;

class PngWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X characters in place, so the string must be writable, and
        // afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "gapwing-png-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    static gl::RgbaImage image() { return {64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)}; }
    static std::string contentOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path folder_;
};

TEST_F(PngWriterTest, APlantedLinkAtTheOldTemporaryNameIsNeverFollowed) {
    const fs::path outside = folder_ / "precious.txt";
    std::ofstream(outside) << "keep me";
    fs::create_symlink(outside, folder_ / "shot.png.part");
    ASSERT_TRUE(gl::writePng(image(), folder_ / "shot.png"));
    EXPECT_EQ(contentOf(outside), "keep me");
    EXPECT_EQ(gl::readPng(folder_ / "shot.png").width, 64);
}

TEST_F(PngWriterTest, AFullDiskFailsLeavesTheOldPictureAndNoTemporary) {
    const fs::path file = folder_ / "shot.png";
    std::ofstream(file) << "the old picture";
    bool written = true;
    {
        // The limit lasts only for this inner block, so the checks below run without it.
        const test_support::FileSizeLimit fullDisk(64);
        written = gl::writePng(image(), file);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(contentOf(file), "the old picture");
    // The one entry left is the old picture itself; a leftover partial file would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

}  // namespace
