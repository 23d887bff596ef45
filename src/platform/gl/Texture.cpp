/*
 * Uploads straight-alpha pixels as a premultiplied GL texture and owns the result. The id alone
 * tells whether there is a texture: the constructor leaves it 0 for input it rejects, moves hand
 * it over and leave 0 behind, and release zeroes it after deleting, so a second call does nothing.
 * A moved-from texture keeps its old width and height, so test the object before using its size.
 */
#include "platform/gl/Texture.h"

#include <utility>
#include <vector>

namespace gl {

Texture::Texture(int width, int height, std::span<const std::uint8_t> rgba) : width_(width), height_(height) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        width_ = 0;
        height_ = 0;
        return;
    }
    std::vector<std::uint8_t> premultiplied(rgba.begin(), rgba.begin() + static_cast<std::ptrdiff_t>(width) * height * 4);
    for (std::size_t i = 0; i < premultiplied.size(); i += 4) {
        const unsigned alpha = premultiplied[i + 3];
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2,
            // where plain division would give 1.
            premultiplied[i + c] = static_cast<std::uint8_t>((premultiplied[i + c] * alpha + 127) / 255);
        }
    }
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::Texture(Texture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), width_(other.width_), height_(other.height_) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        release();
        id_ = std::exchange(other.id_, 0);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

Texture::~Texture() { release(); }

void Texture::release() {
    if (id_ != 0) {
        glDeleteTextures(1, &id_);
        id_ = 0;
    }
}

}  // namespace gl
