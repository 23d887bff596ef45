#include <algorithm>

#include "assets/Digits.h"
#include "assets/Icons.h"
#include "assets/SpriteArt.h"
#include "campaign/Stages.h"

namespace assets::detail {

namespace {

constexpr int kButtonSize = 128;
constexpr float kIconRim = 5.0f;
const Colour kRim = hexColour(0x151a2b);

// The rounded body with a soft drop shadow, a dark rim, a top-lit gradient
// and a gloss band.
void drawButtonBody(Canvas& canvas, Colour body, ButtonForm form) {
    const glm::vec2 centre(64, 62);
    // A round button is a rounded square whose corners meet.
    const float corner = form == ButtonForm::Round ? 58.0f : 26.0f;
    canvas.fill(roundedBox(centre + glm::vec2(0, 4), {57, 57}, corner - 1.0f), hexColour(0x000000, 0.35f), 4.0f);
    canvas.fill(roundedBox(centre, {58, 58}, corner), kRim);
    const Shape face = roundedBox(centre, {53, 53}, corner - 5.0f);
    canvas.fill(face, Paint{shade(body, 0.25f), shade(body, -0.25f), 10.0f, 114.0f});
    canvas.fill(intersect(face, roundedBox({64, 34}, {46, 20}, 16)), hexColour(0xffffff, 0.16f));
}

void drawIcon(Canvas& canvas, const std::vector<IconLayer>& icon) {
    for (const IconLayer& layer : icon) {
        canvas.fillOutlined(layer.shape, Paint::solid(layer.colour), kIconRim, kRim);
    }
}

}  // namespace

ImageData drawButton(Colour body, const std::vector<IconLayer>& icon, ButtonForm form) {
    Canvas canvas(kButtonSize, kButtonSize);
    drawButtonBody(canvas, body, form);
    drawIcon(canvas, icon);
    return canvas.toImage();
}

ImageData drawLevelButton(int level) {
    constexpr std::uint32_t kLevelColours[4] = {0x35c759, 0x2f9bff, 0xff9226, 0xe8488f};
    const int index = std::clamp(level, 1, 4) - 1;
    return drawButton(hexColour(kLevelColours[index]), {{sevenSegmentNumber(level, {64, 62}, 56, 7.5f)}},
                      ButtonForm::Round);
}

ImageData drawStageFace(int stage) {
    // Green for the first stage, turning through yellow to red for the last.
    const float hardness = static_cast<float>(std::clamp(stage, 1, campaign::kStageCount) - 1) /
                           static_cast<float>(std::max(campaign::kStageCount - 1, 1));
    const Colour body = hsvColour(120.0f * (1.0f - hardness), 0.78f, 0.88f);
    return drawButton(body, {{sevenSegmentNumber(stage, {64, 62}, 58, 7.5f)}});
}

ImageData drawLockedStage() { return drawButton(hexColour(0x687080), {{icons::padlock()}}); }

}  // namespace assets::detail
