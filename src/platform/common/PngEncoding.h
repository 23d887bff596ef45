#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

/// The bytes of a PNG file of `pixels`: `height` rows from the top, each
/// `width` pixels of `channels` bytes (3 for RGB, 4 for RGBA). Empty when
/// the sizes are not those of `pixels` or the picture cannot be encoded.
std::string encodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels);

}  // namespace platform
