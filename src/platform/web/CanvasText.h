#pragma once

#include <string>

#include "platform/gl/CachedTextLabels.h"

namespace web {

/// Text labels drawn by the browser's 2D canvas in white, read back and kept
/// as textures that the interface tints. The page downloads no font: the
/// canvas uses DejaVu Sans where the system has it, else its sans-serif.
class CanvasText final : public gl::CachedTextLabels {
private:
    gl::Texture render(const std::string& text, int pixelSize, bool bold, engine::TextAlign align) override;
};

}  // namespace web
