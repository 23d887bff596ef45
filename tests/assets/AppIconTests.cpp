/*
 * Draws the app icon at several sizes, plain and maskable, and checks every pixel. Two colour
 * tests sort pixels into background and craft; the loop uses them to measure where the picture
 * lies, and the totals are judged once an icon has been scanned.
 */
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "assets/Assets.h"

namespace {

struct Pixel {
    std::uint8_t r, g, b, a;
};

Pixel pixelAt(const assets::ImageData& image, int x, int y) {
    const std::uint8_t* at = &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
    return {at[0], at[1], at[2], at[3]};
}

bool isBackground(Pixel pixel) { return pixel.r < 16 && pixel.g < 16 && pixel.b < 24; }
bool isCraft(Pixel pixel) { return pixel.r > 200 && pixel.g > 100 && pixel.b < 90; }

// A home screen wants opaque square icons; a maskable one may be cut to
// the centre circle of 80 %, so its craft and walls keep clear of the edge.
TEST(AppIcon, IsOpaqueSquareWithTheCraftInsideTheSafeCircle) {
    const struct {
        int size;
        bool maskable;
    } cases[] = {{192, false}, {512, false}, {512, true}, {48, true}};
    for (const auto& c : cases) {
        const assets::ImageData icon = assets::makeAppIcon(c.size, c.maskable);
        ASSERT_EQ(icon.width, c.size);
        ASSERT_EQ(icon.height, c.size);
        ASSERT_EQ(icon.rgba.size(), static_cast<std::size_t>(c.size * c.size * 4));
        int craft = 0;
        bool pictureAtTheEdge = false;
        const float centre = c.size * 0.5f;
        for (int y = 0; y < c.size; ++y) {
            for (int x = 0; x < c.size; ++x) {
                const Pixel pixel = pixelAt(icon, x, y);
                EXPECT_EQ(pixel.a, 255) << c.size << " at " << x << "," << y;
                if (isCraft(pixel)) {
                    ++craft;
                    // The half moves the point to the pixel's centre. A radius of 0.4 of the size
                    // is a circle 80 % wide, 204.8 pixels at size 512.
                    EXPECT_LT(std::hypot(x + 0.5f - centre, y + 0.5f - centre), 0.4f * c.size) << c.size;
                }
                // The edge band is a tenth of the size, rounded down: 4 pixels at size 48.
                const bool nearEdge = x < c.size / 10 || y < c.size / 10 || x >= c.size - c.size / 10 ||
                                      y >= c.size - c.size / 10;
                pictureAtTheEdge = pictureAtTheEdge || (nearEdge && !isBackground(pixel));
            }
        }
        EXPECT_GT(craft, c.size * c.size / 400) << c.size << ": the craft is drawn";
        // Checked both ways: a maskable icon must keep the band empty, and a plain one must reach
        // into it.
        EXPECT_EQ(pictureAtTheEdge, !c.maskable) << c.size << (c.maskable ? " maskable" : "");
    }
}

}  // namespace
