#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Placement of an object relative to its parent.
struct Transform {
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    /// Turns by Euler angles in degrees in the object's own space (z, then x,
    /// then y, as scene editors of phone engines do).
    void rotate(const glm::vec3& eulerDegrees);
    /// The same turn given as a rotation: a turn that never changes can be
    /// worked out once instead of every frame.
    void turnBy(const glm::quat& turn);
    glm::mat4 localMatrix() const;
};

/// The rotation of Euler angles in degrees, applied z first, then x, then y.
glm::quat eulerToQuat(const glm::vec3& eulerDegrees);

}  // namespace engine
