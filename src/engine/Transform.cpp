/*
 * Builds rotations from Euler angles in degrees, adds them to a transform, and combines position,
 * rotation and scale into one matrix.
 */
#include "engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::quat eulerToQuat(const glm::vec3& eulerDegrees) {
    const glm::vec3 radians = glm::radians(eulerDegrees);
    const glm::quat aroundX = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat aroundY = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat aroundZ = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    return aroundY * aroundX * aroundZ;
}

void Transform::rotate(const glm::vec3& eulerDegrees) { turnBy(eulerToQuat(eulerDegrees)); }

// Multiplying on the right turns about the object's own axes; normalizing keeps rounding errors
// from building up over many turns.
void Transform::turnBy(const glm::quat& turn) { localRotation = glm::normalize(localRotation * turn); }

glm::mat4 Transform::localMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
    matrix *= glm::mat4_cast(localRotation);
    return glm::scale(matrix, localScale);
}

}  // namespace engine
