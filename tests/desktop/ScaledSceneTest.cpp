// A window wider than the scene's width limit draws the scene smaller and
// scales it up: the picture must be the one a small window shows, the right
// way up and filling the view, letterboxed or not.

#include <cstdlib>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"

namespace {

struct BigWindow {
    const char* name;
    int width;
    int height;
};

void PrintTo(const BigWindow& window, std::ostream* out) { *out << window.name; }

/// The share of `small`'s pixels that `big` (twice its size), averaged over
/// each 2 x 2 block, shows within `tolerance` on every channel.
double shareAlike(const gl::RgbaImage& small, const gl::RgbaImage& big, int tolerance) {
    int alike = 0;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            bool same = true;
            for (int channel = 0; channel < 3; ++channel) {
                const int shift = 24 - 8 * channel;
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        sum += static_cast<int>((big.pixel(2 * x + dx, 2 * y + dy) >> shift) & 0xff);
                    }
                }
                const int wanted = static_cast<int>((small.pixel(x, y) >> shift) & 0xff);
                same = same && std::abs(sum / 4 - wanted) <= tolerance;
            }
            alike += same ? 1 : 0;
        }
    }
    return static_cast<double>(alike) / (static_cast<double>(small.width) * small.height);
}

class ScaledScene : public ::testing::TestWithParam<BigWindow> {};

TEST_P(ScaledScene, ShowsWhatASmallWindowShows) {
    constexpr int kFrames = 200;  // the craft in and the first walls on their way
    sdltest::HostOptions options = sdltest::onScene("Stage1");
    auto small = sdltest::offscreenHost(options);
    ASSERT_NE(small, nullptr);
    const gl::RgbaImage smallPicture = sdltest::stepAndGrab(*small, kFrames);

    options.width = GetParam().width;
    options.height = GetParam().height;
    auto big = sdltest::offscreenHost(options);
    ASSERT_NE(big, nullptr);
    const gl::RgbaImage bigPicture = sdltest::stepAndGrab(*big, kFrames);
    sdltest::savePicture(bigPicture, std::string("scaled-scene-") + GetParam().name);
    ASSERT_EQ(bigPicture.width, 2 * smallPicture.width);
    ASSERT_EQ(bigPicture.height, 2 * smallPicture.height);
    // Text is drawn at each window's own size, so a few pixels differ.
    EXPECT_GT(shareAlike(smallPicture, bigPicture, 24), 0.97);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScaledScene,
                         ::testing::Values(BigWindow{"filled", 1080, 1920}, BigWindow{"letterboxed", 1400, 1920}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
