#pragma once

// The tools' PNG files: written plainly, with the usual permissions, since
// the page's icons are served to anyone and the previews are for looking at.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "platform/common/PngEncoding.h"

namespace tools {

/// Writes the picture (see platform::encodePng) to `file`; false when it
/// cannot be encoded or written.
inline bool writePngFile(const std::filesystem::path& file, int width, int height, int channels,
                         std::span<const std::uint8_t> pixels) {
    const std::string png = platform::encodePng(width, height, channels, pixels);
    if (png.empty()) {
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out.flush());
}

}  // namespace tools
