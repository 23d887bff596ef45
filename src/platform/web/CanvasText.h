#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/gl/TextLabels.h"
#include "platform/gl/Texture.h"

namespace web {

/// Text labels drawn by the browser's 2D canvas in white, read back and kept
/// as textures that the interface tints. The page downloads no font: the
/// canvas uses DejaVu Sans where the system has it, else its sans-serif. A
/// label not drawn for a while is let go, as on the desktop.
class CanvasText final : public gl::TextLabels {
public:
    const gl::Texture* label(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) override;
    void endFrame() override;
    /// Labels rendered so far (for tests of the cache).
    std::uint64_t renderCount() const { return renders_; }

private:
    gl::Texture render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align);

    using Key = std::tuple<std::string, int, bool, engine::TextAlign>;
    struct Entry {
        gl::Texture texture;
        std::uint64_t lastFrame = 0;
    };
    std::map<Key, Entry> labels_;
    std::uint64_t frame_ = 0;
    std::uint64_t renders_ = 0;
};

}  // namespace web
