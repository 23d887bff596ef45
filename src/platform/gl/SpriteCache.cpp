/*
 * Looks a sprite up by name and makes its texture on a miss; map nodes never move, so returned
 * references survive later insertions.
 */
#include "platform/gl/SpriteCache.h"

#include "assets/Assets.h"

namespace gl {

const Texture& SpriteCache::get(std::string_view name) {
    if (const auto found = textures_.find(name); found != textures_.end()) {
        return found->second;
    }
    const assets::ImageData image = assets::makeSprite(name);
    return textures_.emplace(std::string(name), Texture(image.width, image.height, image.rgba)).first->second;
}

}  // namespace gl
