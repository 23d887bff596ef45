#pragma once

#include <cstdint>
#include <span>

#include "platform/gl/Gl.h"

namespace gl {

/// An RGBA texture on the GPU, owned; rows from the top as images are kept.
/// Stored with premultiplied alpha, so that filtering never darkens edges:
/// draw it with the blend function (ONE, ONE_MINUS_SRC_ALPHA).
class Texture {
public:
    Texture() = default;
    /// Uploads `rgba` (width x height x 4 bytes, straight alpha); an image
    /// too small for its size gives an empty texture.
    Texture(int width, int height, std::span<const std::uint8_t> rgba);
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    explicit operator bool() const { return id_ != 0; }
    GLuint id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void release();
    GLuint id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace gl
