/*
 * Turns label text into GL textures with SDL_ttf. open starts the library and loads both fonts, or
 * undoes what it did and reports why; render picks a font, sets its size and alignment, draws a
 * surface and copies it into a texture. A surface that cannot be drawn or converted gives an empty
 * texture, not an error message.
 */
#include "platform/sdl/TextRenderer.h"

#include <algorithm>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

namespace desktop {

namespace {

int wrappedAlign(engine::TextAlign align) {
    switch (align) {
        case engine::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case engine::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case engine::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

gl::Texture textureFromSurface(SDL_Surface* rendered) {
    // RGBA32 means bytes in R, G, B, A order whatever the machine's endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        return {};
    }
    const int width = rgba->w;
    const int height = rgba->h;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    // Rows are copied one by one because pitch may exceed width * 4: at width 3 and pitch 16, row
    // 2 is read from byte 32 and written at byte 24.
    for (int row = 0; row < height; ++row) {
        std::copy_n(source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, width * 4,
                    pixels.begin() + static_cast<std::ptrdiff_t>(row) * width * 4);
    }
    SDL_FreeSurface(rgba);
    return gl::Texture(width, height, pixels);
}

}  // namespace

std::unique_ptr<TextRenderer> TextRenderer::open(const std::filesystem::path& fontsDir, std::string& error) {
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        return nullptr;
    }
    const std::string regularPath = (fontsDir / "DejaVuSans.ttf").string();
    const std::string boldPath = (fontsDir / "DejaVuSans-Bold.ttf").string();
    // The 32 is only a starting size; render sets one before each use.
    TTF_Font* regular = TTF_OpenFont(regularPath.c_str(), 32);
    TTF_Font* bold = TTF_OpenFont(boldPath.c_str(), 32);
    if (regular == nullptr || bold == nullptr) {
        error = "cannot open the fonts in " + fontsDir.string() + ": " + TTF_GetError();
        if (regular != nullptr) {
            TTF_CloseFont(regular);
        }
        if (bold != nullptr) {
            TTF_CloseFont(bold);
        }
        TTF_Quit();
        return nullptr;
    }
    for (TTF_Font* font : {regular, bold}) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // make_unique cannot reach the private constructor.
    return std::unique_ptr<TextRenderer>(new TextRenderer(regular, bold));
}

TextRenderer::~TextRenderer() {
    // Fonts must close before TTF_Quit; neither is null, since open builds the object only with
    // both.
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
    TTF_Quit();
}

gl::Texture TextRenderer::render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) {
    TTF_Font* font = bold ? bold_ : regular_;
    // Size and alignment stay with the font between calls, so both are set each time; 2 becomes 4
    // and 900 becomes 512.
    TTF_SetFontSize(font, std::clamp(pixelSize, 4, 512));
    TTF_SetFontWrappedAlign(font, wrappedAlign(align));
    const SDL_Color white{255, 255, 255, 255};
    // A wrap length of 0 breaks lines only at "\n".
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
    if (rendered == nullptr) {
        return {};
    }
    gl::Texture texture = textureFromSurface(rendered);
    SDL_FreeSurface(rendered);
    return texture;
}

}  // namespace desktop
