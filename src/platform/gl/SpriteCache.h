#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/gl/Texture.h"

namespace gl {

/// Draws each named sprite of the assets once, on first use, into a texture
/// kept for the cache's life (it needs a current GL context throughout).
class SpriteCache {
public:
    /// The sprite's texture; an empty texture for an unknown name.
    const Texture& get(std::string_view name);

private:
    std::map<std::string, Texture, std::less<>> textures_;
};

}  // namespace gl
