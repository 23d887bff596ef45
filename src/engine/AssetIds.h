#pragma once

#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// A sprite by its asset name; an empty name shows nothing.
struct SpriteId {
    std::string name;
    bool operator==(const SpriteId&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

/// An audio clip by its asset name (or a recording the microphone made).
struct ClipId {
    std::string name;
    bool operator==(const ClipId&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

/// How a mesh is shaded: base colour (alpha below 1 is see-through when
/// `transparent` is set), and light the surface gives off by itself.
struct Material {
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    bool transparent = false;
    bool operator==(const Material&) const = default;
};

}  // namespace engine
