/*
 * Turns RGBA pictures into PNG files and back. Writing encodes the whole picture in memory and
 * then replaces the file atomically; reading goes through stb_image, whose implementation is
 * compiled into this unit for PNG only.
 */
#include "platform/gl/PngWriter.h"

#include <string>
#include <vector>

#include "platform/common/AtomicFile.h"
#include "platform/common/PngEncoding.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace gl {

std::uint32_t RgbaImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    // Widened before multiplying, so a large picture's offset cannot overflow int. In a picture 10
    // wide, (3, 2) starts at byte 92.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return static_cast<std::uint32_t>(rgba[at]) << 24 | static_cast<std::uint32_t>(rgba[at + 1]) << 16 |
           static_cast<std::uint32_t>(rgba[at + 2]) << 8 | rgba[at + 3];
}

bool writePng(const RgbaImage& image, const std::filesystem::path& file) {
    const std::string png = platform::encodePng(image.width, image.height, 4, image.rgba);
    return !png.empty() && !platform::writeAtomically(file, png).has_value();
}

RgbaImage readPng(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb_image deliver RGBA whatever `channels` reports, which the copy below
    // counts on.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
    if (pixels == nullptr) {
        return {};
    }
    RgbaImage image{width, height, std::vector<std::uint8_t>(pixels, pixels + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(pixels);
    return image;
}

}  // namespace gl
