/*
 * Checks the generated sprites against what the game asks for by name. The list of names is
 * compared with one written out here, then each sprite is made and its size and transparency are
 * measured. Further tests compare whole images that share a widget, sample the colour of the first
 * and last stage faces, and ask for a name that does not exist. A new sprite has to be added to
 * the expected names, and to the sizes unless it is 128 by 128.
 */
#include <gtest/gtest.h>

#include <set>

#include "assets/Assets.h"
#include "campaign/Stages.h"

namespace {

struct Size {
    int width;
    int height;
};

Size expectedSize(const std::string& name) {
    if (name == "panel") return {256, 256};
    if (name == "title") return {512, 128};
    if (name == "white") return {4, 4};
    if (name == "slider_track" || name == "slider_fill") return {256, 32};
    return {128, 128};
}

// Counts from 1, so "stage_" with 3 gives "stage_1", "stage_2" and "stage_3".
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

// The pointer leads into the image's own bytes, so it must not be used after the image is gone.
const std::uint8_t* pixel(const assets::ImageData& image, int x, int y) {
    return &image.rgba[static_cast<std::size_t>(y * image.width + x) * 4];
}

TEST(Sprites, NamesListEverySpriteTheGameUses) {
    std::set<std::string> expected = {
        "button_play",  "button_sound_on", "button_sound_off", "button_mic_on", "button_mic_off",
        "button_pause", "button_resume",   "button_close",     "button_restart", "button_share",
        "button_custom", "button_ok",      "button_plus",      "button_minus",  "stage_locked",
        "panel",        "slider_track",    "slider_fill",      "title",         "white"};
    for (const auto& name : numbered("button_level_", 4)) expected.insert(name);
    for (const auto& name : numbered("stage_", campaign::kStageCount)) expected.insert(name);
    const auto& names = assets::spriteNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    // The sets above hide repeats, so the lengths are compared as well.
    EXPECT_EQ(names.size(), expected.size()) << "a name is listed twice";
}

TEST(Sprites, EverySpriteHasItsSizeAndVisiblePixels) {
    for (const auto& name : assets::spriteNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(assets::hasSprite(name));
        const assets::ImageData image = assets::makeSprite(name);
        const Size size = expectedSize(name);
        ASSERT_EQ(image.width, size.width);
        ASSERT_EQ(image.height, size.height);
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(size.width * size.height * 4));
        int visible = 0;
        int clear = 0;
        // Starts at the fourth byte and goes on by four, so only the alpha values are read.
        for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
            visible += image.rgba[i] > 0;
            clear += image.rgba[i] == 0;
        }
        // More than a tenth of the pixels must show: at least 1639 of the 16384 in a 128 by 128
        // sprite.
        EXPECT_GT(visible, size.width * size.height / 10) << "hardly anything visible";
        if (name != "white") {
            // Drawn shapes on a transparent ground, so they sit on any background.
            EXPECT_GT(clear, 0);
            EXPECT_EQ(pixel(image, 0, 0)[3], 0);
        }
    }
}

// Sprites that the game swaps on the same widget must not look alike.
TEST(Sprites, SpritesSharingAWidgetDiffer) {
    std::vector<std::string> stageButtons = numbered("stage_", campaign::kStageCount);
    stageButtons.push_back("stage_locked");
    const std::vector<std::vector<std::string>> groups = {
        stageButtons,
        numbered("button_level_", 4),
        {"button_sound_on", "button_sound_off"},
        {"button_mic_on", "button_mic_off"},
        {"button_pause", "button_resume"},
        {"button_plus", "button_minus"},
        {"slider_track", "slider_fill"},
    };
    for (const auto& group : groups) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Starting after `i` compares each pair once and never a sprite with itself.
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                EXPECT_NE(assets::makeSprite(group[i]).rgba, assets::makeSprite(group[j]).rgba)
                    << group[i] << " looks like " << group[j];
            }
        }
    }
}

TEST(Sprites, StageFacesTurnFromGreenToRed) {
    // A point on the face's body, clear of the digits.
    const auto body = [](int stage) {
        const assets::ImageData face = assets::makeSprite("stage_" + std::to_string(stage));
        const std::uint8_t* rgba = pixel(face, 64, 109);
        // The four bytes are copied out because the face is destroyed when the lambda returns.
        return std::vector<int>(rgba, rgba + 4);
    };
    const std::vector<int> first = body(1);
    const std::vector<int> last = body(10);
    // Bytes 0 and 1 are red and green. The margin of 60 asks for a clear lead, not a slight tint.
    EXPECT_GT(first[1], first[0] + 60);
    EXPECT_GT(last[0], last[1] + 60);
}

TEST(Sprites, UnknownNameGivesAnEmptyImage) {
    EXPECT_FALSE(assets::hasSprite("no_such_sprite"));
    const assets::ImageData image = assets::makeSprite("no_such_sprite");
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_TRUE(image.rgba.empty());
}

}  // namespace
