/*
 * Turns raw pixel rows into PNG bytes through the stb writer, which hands its output to a callback
 * that gathers it in one string.
 */
#include "platform/common/PngEncoding.h"

#include <cstddef>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace platform {

namespace {

void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

}  // namespace

std::string encodePng(int width, int height, int channels, std::span<const std::uint8_t> pixels) {
    // Dividing instead of multiplying the sizes cannot overflow. At 10 x 10 with 4 channels, 399
    // bytes give 39, then 3, and are refused, while 400 give 4 and pass.
    if (width <= 0 || height <= 0 || channels < 1 || channels > 4 ||
        pixels.size() / static_cast<std::size_t>(width) / static_cast<std::size_t>(height) <
            static_cast<std::size_t>(channels)) {
        return {};
    }
    // Encoded in memory, so that the caller checks every step of the write.
    std::string png;
    if (stbi_write_png_to_func(appendBytes, &png, width, height, channels, pixels.data(), width * channels) == 0) {
        return {};
    }
    return png;
}

}  // namespace platform
