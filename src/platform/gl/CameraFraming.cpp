/*
 * Builds the view and projection matrices from a camera's field of view and frame size, and uses
 * both to turn world points into view pixels.
 */
#include "platform/gl/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

namespace gl {

CameraFraming CameraFraming::frame(const engine::Camera& camera, glm::vec3 position) {
    const float fov = glm::radians(std::clamp(camera.fieldOfView, 5.0f, 150.0f));
    // At least 1 on each side, so the aspect ratio never divides by zero.
    const glm::vec2 frameSize = glm::max(camera.frame, glm::vec2(1.0f));
    // Half the frame height over the tangent of half the angle: a height of 1280 at 60 degrees
    // gives 640 / 0.577, about 1109.
    const float distance = (frameSize.y * 0.5f) / std::tan(fov * 0.5f);

    CameraFraming framing;
    framing.eye = position + glm::vec3(0.0f, 0.0f, distance);
    framing.view = glm::lookAt(framing.eye, position, glm::vec3(0.0f, 1.0f, 0.0f));
    // Depth range generous enough for three lanes and the scenery behind them.
    const float nearPlane = distance * 0.05f;
    const float farPlane = distance * 4.0f + 4000.0f;
    framing.projection = glm::perspective(fov, frameSize.x / frameSize.y, nearPlane, farPlane);
    return framing;
}

CameraFraming CameraFraming::fallback() { return frame(engine::Camera{}, glm::vec3(0.0f)); }

glm::vec2 CameraFraming::project(glm::vec3 world, glm::vec2 viewSize) const {
    const glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
    // At or behind the eye the division by w would fail or mirror the point into view.
    if (clip.w <= 0.0f) {
        return glm::vec2(-1.0e6f);
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * viewSize;
}

}  // namespace gl
