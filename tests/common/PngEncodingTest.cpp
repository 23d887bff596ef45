// Pictures encoded as PNG bytes: a picture whose sizes do not match its
// pixels gives nothing rather than reading past them.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/common/PngEncoding.h"

namespace {

using platform::encodePng;

const std::string kSignature = "\x89PNG\r\n\x1a\n";

TEST(PngEncoding, EncodesRgbAndRgbaPictures) {
    for (const int channels : {3, 4}) {
        const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(3 * 2 * channels), 200);
        const std::string png = encodePng(3, 2, channels, pixels);
        ASSERT_GT(png.size(), kSignature.size()) << channels << " channels";
        EXPECT_EQ(png.substr(0, kSignature.size()), kSignature);
    }
}

TEST(PngEncoding, SizesThatDoNotMatchThePixelsGiveNothing) {
    const std::vector<std::uint8_t> pixels(3 * 2 * 4, 200);
    const struct {
        int width, height, channels;
    } cases[] = {{0, 2, 4}, {3, 0, 4}, {-3, 2, 4}, {3, -2, 4}, {3, 2, 0}, {3, 2, 5}, {4, 2, 4}, {3, 3, 4}};
    for (const auto& c : cases) {
        EXPECT_TRUE(encodePng(c.width, c.height, c.channels, pixels).empty())
            << c.width << "x" << c.height << "x" << c.channels;
    }
}

}  // namespace
