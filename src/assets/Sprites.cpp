/*
 * Keeps one fixed list that pairs sprite names with drawing functions, and answers every lookup by
 * name from it. The list is built on the first query and stays unchanged afterwards, so pointers
 * into it remain valid. Building it draws no pixels: makeSprite runs the entry's function, afresh
 * on each call. An entry added in buildCatalogue is picked up by spriteNames, hasSprite and
 * makeSprite alike.
 */
#include <algorithm>
#include <functional>

#include "assets/Assets.h"
#include "assets/Icons.h"
#include "assets/SpriteArt.h"
#include "campaign/Stages.h"

namespace assets {

namespace {

using detail::drawButton;
using detail::hexColour;
using detail::IconLayer;
namespace icons = detail::icons;

struct NamedSprite {
    std::string name;
    std::function<ImageData()> draw;
};

// Switched-off buttons are grey and crossed out, so they read without colour.
const detail::Colour kOffGrey = hexColour(0x7b8494);
const detail::Colour kSlashRed = hexColour(0xff5a5a);

std::vector<NamedSprite> buildCatalogue() {
    // The shapes are built once, here, and moved into the closure, which must own them because it
    // outlives this call.
    const auto button = [](std::uint32_t body, std::vector<IconLayer> icon) {
        return [body, icon = std::move(icon)] { return drawButton(hexColour(body), icon); };
    };
    // The speaker and its waves are united into one layer so that no rim is drawn between them.
    // The off buttons keep two layers because the slash has its own red and needs its rim over the
    // icon.
    std::vector<NamedSprite> sprites = {
        {"button_play", button(0x35c759, {{icons::play()}})},
        {"button_sound_on", button(0x2f8cff, {{detail::unite({icons::speaker(), icons::soundWaves()})}})},
        {"button_sound_off", [] { return drawButton(kOffGrey, {{icons::speaker()}, {icons::slash(), kSlashRed}}); }},
        {"button_mic_on", button(0x9a5cff, {{icons::microphone()}})},
        {"button_mic_off", [] { return drawButton(kOffGrey, {{icons::microphone()}, {icons::slash(), kSlashRed}}); }},
        {"button_pause", button(0xff9a2e, {{icons::pause()}})},
        {"button_resume", button(0x2fbf71, {{icons::play()}})},
        {"button_close", button(0xee4650, {{icons::cross()}})},
        {"button_restart", button(0x1eb5a4, {{icons::circularArrow()}})},
        {"button_share", button(0xff5fa2, {{icons::camera()}})},
        {"button_custom", button(0xf2a516, {{icons::sliders()}})},
        {"button_ok", button(0x35c759, {{icons::checkMark()}})},
        {"button_plus", button(0x2f8cff, {{icons::plus()}})},
        {"button_minus", button(0x2f8cff, {{icons::minus()}})},
    };
    // The number is captured by value, since the loop is over long before the entry is drawn.
    for (int level = 1; level <= 4; ++level) {
        sprites.push_back(
            {"button_level_" + std::to_string(level), [level] { return detail::drawLevelButton(level); }});
    }
    sprites.push_back({"stage_locked", detail::drawLockedStage});
    // The names follow the campaign's stage count, so raising it adds entries here.
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        sprites.push_back({"stage_" + std::to_string(stage), [stage] { return detail::drawStageFace(stage); }});
    }
    sprites.push_back({"panel", detail::drawPanel});
    sprites.push_back({"slider_track", detail::drawSliderTrack});
    sprites.push_back({"slider_fill", detail::drawSliderFill});
    sprites.push_back({"title", detail::drawTitle});
    sprites.push_back({"white", detail::drawWhite});
    return sprites;
}

const std::vector<NamedSprite>& catalogue() {
    static const std::vector<NamedSprite> sprites = buildCatalogue();
    return sprites;
}

// Exact match in list order; nullptr when the name is unknown. The static list owns the result.
const NamedSprite* findSprite(std::string_view name) {
    const auto& sprites = catalogue();
    const auto found = std::find_if(sprites.begin(), sprites.end(),
                                    [&](const NamedSprite& sprite) { return sprite.name == name; });
    return found == sprites.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<std::string>& spriteNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const NamedSprite& sprite : catalogue()) {
            list.push_back(sprite.name);
        }
        return list;
    }();
    return names;
}

bool hasSprite(std::string_view name) { return findSprite(name) != nullptr; }

// An unknown name gives a default ImageData, not an error; hasSprite tells beforehand.
ImageData makeSprite(std::string_view name) {
    const NamedSprite* sprite = findSprite(name);
    return sprite != nullptr ? sprite->draw() : ImageData{};
}

}  // namespace assets
