#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/gl/CachedTextLabels.h"

typedef struct _TTF_Font TTF_Font;

namespace desktop {

/// Renders text labels with the DejaVu fonts into white textures that the
/// interface tints.
class TextRenderer final : public gl::CachedTextLabels {
public:
    /// The renderer with DejaVuSans.ttf and DejaVuSans-Bold.ttf from
    /// `fontsDir`, or nullptr with `error` set.
    static std::unique_ptr<TextRenderer> open(const std::filesystem::path& fontsDir, std::string& error);

    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer() override;

private:
    TextRenderer(TTF_Font* regular, TTF_Font* bold) : regular_(regular), bold_(bold) {}
    gl::Texture render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) override;

    TTF_Font* regular_;
    TTF_Font* bold_;
};

}  // namespace desktop
