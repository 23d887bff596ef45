#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/Parts.h"
#include "platform/gl/TextLabels.h"
#include "platform/gl/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace desktop {

/// Renders text labels with the DejaVu fonts into white textures that the
/// interface tints. A label is rendered once and kept while it is drawn;
/// a label not drawn for a while is let go, so a changing score does not
/// pile up textures.
class TextRenderer final : public gl::TextLabels {
public:
    /// The renderer with DejaVuSans.ttf and DejaVuSans-Bold.ttf from
    /// `fontsDir`, or nullptr with `error` set.
    static std::unique_ptr<TextRenderer> open(const std::filesystem::path& fontsDir, std::string& error);

    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer() override;

    const gl::Texture* label(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) override;
    /// Forgets labels that were not drawn lately.
    void endFrame() override;
    /// Labels rendered so far (for tests of the cache).
    std::uint64_t renderCount() const { return renders_; }

private:
    TextRenderer(TTF_Font* regular, TTF_Font* bold) : regular_(regular), bold_(bold) {}
    gl::Texture render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align);

    using Key = std::tuple<std::string, int, bool, engine::TextAlign>;
    struct Entry {
        gl::Texture texture;
        std::uint64_t lastFrame = 0;
    };
    TTF_Font* regular_;
    TTF_Font* bold_;
    std::map<Key, Entry> labels_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace desktop
