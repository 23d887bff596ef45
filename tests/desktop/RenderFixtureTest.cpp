// The renderer on a fixture scene with one of everything: materials, widgets
// and button looks must be told apart in the picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/World.h"
#include "PictureChecks.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/Window.h"
#include "SdlTestSupport.h"

namespace {

using sdltest::Rgb;

// The three channels are summed, not averaged, so the result runs from 0 to 765. The rect is in
// view pixels with y up, while the picture's rows count from the top, hence the flip. Nothing is
// clamped to the picture, so the rect must lie inside it; an empty rect gives 0.
double meanBrightness(const gl::RgbaImage& image, const gl::PixelRect& rect) {
    double sum = 0.0;
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
            const Rgb pixel = sdltest::rgbAt(image, x, image.height - 1 - y);
            sum += pixel.r + pixel.g + pixel.b;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

// Takes a point with y up, as project() and widgetRect() give it: in a picture 960 high, y 0 reads
// row 959. The point must lie inside the picture.
Rgb pixelAt(const gl::RgbaImage& image, glm::vec2 viewPixel) {
    return sdltest::rgbAt(image, static_cast<int>(viewPixel.x), image.height - 1 - static_cast<int>(viewPixel.y));
}

// Each test gets its own host and the picture of its second frame. The positions and rects asked
// of the host later match that picture only as long as the test steps no further.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        host_ = sdltest::offscreenHost({sdltest::fixtureScenes(), "RenderFixture"});
        ASSERT_NE(host_, nullptr);
        picture_ = sdltest::stepAndGrab(*host_, 2);
        sdltest::savePicture(picture_, "RenderFixture");
    }
    // The name must exist in the scene, and for rectOf() the object must also have a rect, since
    // both are dereferenced directly.
    engine::GameObject& object(const char* name) { return *host_->world().find(name); }
    gl::PixelRect rectOf(const char* name) { return host_->layout().widgetRect(*object(name).rect); }

    std::unique_ptr<desktop::DesktopHost> host_;
    gl::RgbaImage picture_;
};

TEST_F(RenderFixture, ASeeThroughWallShowsWhatLiesBehindIt) {
    // Both walls have the same colour; the lower one is see-through.
    const Rgb solid = pixelAt(picture_, host_->project(object("WallTop").worldPosition()));
    const Rgb seeThrough = pixelAt(picture_, host_->project(object("WallBottom").worldPosition()));
    // A corner pixel, counted from the top left, stands for the bare background.
    const Rgb background = sdltest::rgbAt(picture_, 5, 5);
    // The margin of 60 is on the sum of three channels, so about 20 on each.
    EXPECT_GT(solid.r + solid.g + solid.b, seeThrough.r + seeThrough.g + seeThrough.b + 60);
    EXPECT_GT(seeThrough.r + seeThrough.g + seeThrough.b, background.r + background.g + background.b)
        << "but the wall still shows";
}

TEST_F(RenderFixture, LanesInDepthAppearLargerNearerTheViewer) {
    // Same mesh size at depths -250, 0 and +250: the projected size grows.
    const auto projectedWidth = [this](glm::vec3 at) {
        // Projects the two ends of a 96 unit wide span around the point and takes their distance
        // in pixels.
        return host_->project(at + glm::vec3(48, 0, 0)).x - host_->project(at - glm::vec3(48, 0, 0)).x;
    };
    const float far = projectedWidth({0, 0, -250});
    const float middle = projectedWidth({0, 0, 0});
    const float near = projectedWidth({0, 0, 250});
    // 96 units become 72 pixels at depth 0, so the far span must stay below 64.8 and the near one
    // above 79.2.
    EXPECT_NEAR(middle, 96 * 0.75f, 0.01f) << "depth 0 is drawn at the play field's scale";
    EXPECT_LT(far, middle * 0.9f);
    EXPECT_GT(near, middle * 1.1f);
}

TEST_F(RenderFixture, ButtonsLookDisabledAndPressed) {
    const double enabled = meanBrightness(picture_, rectOf("BUTTON_PAUSE"));
    const double disabled = meanBrightness(picture_, rectOf("BUTTON_OFF"));
    EXPECT_LT(disabled, enabled * 0.8) << "a disabled button is dimmed";

    // Hold the mouse on the pause button, through SDL's own event queue.
    const glm::vec2 centre = rectOf("BUTTON_PAUSE").center();
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = static_cast<int>(centre.x);
    // SDL counts y from the top. The view fills the 960 high window here, so the flip is enough
    // and no bars need adding.
    press.button.y = static_cast<int>(960 - centre.y);
    SDL_PushEvent(&press);
    // The press is still queued until this step, and no release follows, so the button is held in
    // the new picture.
    const gl::RgbaImage held = sdltest::stepAndGrab(*host_, 1);
    EXPECT_LT(meanBrightness(held, rectOf("BUTTON_PAUSE")), enabled * 0.85) << "a held button looks pressed";
}

TEST_F(RenderFixture, TheSliderFillsToItsValue) {
    const gl::PixelRect bar = rectOf("STAGE_PROGRESS");
    // The fill is the bright green part; the track around it is dark.
    const auto greenIn = [&](float from, float to) {
        // Counts along the single pixel row through the middle of the bar; from and to are
        // fractions of its width.
        int count = 0;
        for (int x = static_cast<int>(bar.x + bar.width * from); x < static_cast<int>(bar.x + bar.width * to); ++x) {
            const Rgb pixel = pixelAt(picture_, {static_cast<float>(x), bar.center().y});
            count += pixel.g > pixel.r + 60 && pixel.g > pixel.b + 30 ? 1 : 0;
        }
        return count;
    };
    // The range scanned covers 30% of the width and over 25% must be green, which leaves room for
    // soft edges. The stretch from 0.35 to 0.45, around the end of the fill, is not looked at.
    EXPECT_GT(greenIn(0.05f, 0.35f), bar.width * 0.25f) << "value 0.4: the first 40% are filled";
    EXPECT_EQ(greenIn(0.45f, 0.95f), 0);
}

TEST_F(RenderFixture, ALabelTooLongForItsRectIsMadeToFit) {
    const gl::PixelRect rect = rectOf("Long");
    // The same band across the whole picture: text spilling out sideways would add white pixels to
    // the band but not to the rect. This needs the rest of the band to be free of white.
    gl::PixelRect row = rect;
    row.x = 0;
    row.width = static_cast<float>(picture_.width);
    const glm::vec4 white{1.0f};
    EXPECT_EQ(sdltest::pixelsOfColour(picture_, row, white, 20), sdltest::pixelsOfColour(picture_, rect, white, 20));
    // Without this, a label that is not drawn at all would pass with 0 equal to 0.
    EXPECT_GT(sdltest::pixelsOfColour(picture_, rect, white, 20), 20);
}

TEST(TextRenderer, RendersALabelOnceAndLetsItGoWhenNoLongerDrawn) {
    // Must come before the window opens, as SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = desktop::Window::open({}, error);
    ASSERT_NE(window, nullptr) << error;
    auto text = desktop::TextRenderer::open(sdltest::shippedData() / "fonts", error);
    ASSERT_NE(text, nullptr) << error;

    const auto draw = [&](const std::string& label) {
        return text->label(label, 40, true, engine::TextAlign::Center);
    };
    ASSERT_NE(draw("SCORE 100"), nullptr);
    text->endFrame();
    EXPECT_NE(draw("SCORE 100"), nullptr);
    EXPECT_EQ(text->renderCount(), 1u) << "the same text is not rendered again";
    EXPECT_NE(draw("SCORE 200"), nullptr);
    EXPECT_EQ(text->renderCount(), 2u);
    EXPECT_EQ(draw(""), nullptr) << "an empty label draws nothing";

    // Only one of the two labels is drawn in these frames, so the other goes unused long enough to
    // be dropped while this one stays.
    for (int frame = 0; frame < 200; ++frame) {
        draw("SCORE 200");
        text->endFrame();
    }
    draw("SCORE 100");
    EXPECT_EQ(text->renderCount(), 3u) << "a label not drawn for a while was let go";
    draw("SCORE 200");
    // Still 3: the label drawn in every frame was kept, so drawing it costs no new rendering.
    EXPECT_EQ(text->renderCount(), 3u);

    const gl::Texture* lines = text->label("HI-SCORE\n120", 40, true, engine::TextAlign::Center);
    const gl::Texture* line = text->label("HI-SCORE", 40, true, engine::TextAlign::Center);
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(line, nullptr);
    // Two lines must be over one and a half times as high as one: for a line of 40 pixels, more
    // than 60.
    EXPECT_GT(lines->height(), line->height() * 3 / 2) << "\\n breaks the line";
    text.reset();
}

}  // namespace
