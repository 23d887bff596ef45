#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace gl {

/// An RGBA picture, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// The pixel at (x, y), y counted from the top; 0 outside the image.
    std::uint32_t pixel(int x, int y) const;
};

/// Writes `image` as a PNG at `file`: into a new neighbouring temporary file
/// first, renamed over `file` once complete, so that a reader never sees a
/// half-written picture. False when it cannot be written (a full disk); the
/// old file is then left as it was.
bool writePng(const RgbaImage& image, const std::filesystem::path& file);

/// Reads a PNG (for tests and tools); an empty image when it cannot.
RgbaImage readPng(const std::filesystem::path& file);

}  // namespace gl
