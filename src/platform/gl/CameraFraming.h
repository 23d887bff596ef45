#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Parts.h"

namespace gl {

/// The perspective view of a scene camera: the eye sits on +z in front of the
/// camera object's position, far enough that the `frame` rectangle at the
/// camera's depth exactly fills the view.
struct CameraFraming {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};

    /// `position` is the camera object's world position.
    static CameraFraming frame(const engine::Camera& camera, glm::vec3 position);
    /// Framing for a scene without a camera: the shipped 720 x 1280 field.
    static CameraFraming fallback();

    /// A world point as view pixels from the bottom left of a view of
    /// `viewSize`; behind the eye it gives a point far off the view.
    glm::vec2 project(glm::vec3 world, glm::vec2 viewSize) const;
};

}  // namespace gl
