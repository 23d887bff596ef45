#include "platform/gl/BoltTrails.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "platform/gl/SceneRenderer.h"

namespace gl {

namespace {

// The streak covers this many of the bolt's last steps.
constexpr float kTrailSteps = 3.0f;
// Across the flight, in view heights.
constexpr float kTrailWidth = 0.011f;
// A step longer than this (in view heights) is not a flight: a new bolt
// took the place of one destroyed the frame before.
constexpr float kLongestStep = 0.05f;

}  // namespace

void BoltTrails::update(const engine::World& world, const PixelRect& view) {
    if (world.frameCount() == takenFrame_ || view.width <= 0.0f || view.height <= 0.0f) {
        return;
    }
    const CameraFraming framing = SceneRenderer::framingOf(world);
    std::vector<Sighting> sightings;
    for (const auto& object : world.objects()) {
        if (object->tag() != "Bullet_Player" || object->isDestroyPending() || !object->activeInHierarchy() ||
            !object->meshRenderer || !object->meshRenderer->enabled) {
            continue;
        }
        sightings.push_back({object.get(), framing.project(object->worldPosition(), {view.width, view.height})});
    }
    takeUp(world.frameCount(), sightings, view.height);
}

void BoltTrails::takeUp(std::uint64_t frame, const std::vector<Sighting>& sightings, float viewHeight) {
    if (frame == takenFrame_) {
        return;
    }
    takenFrame_ = frame;
    streaks_.clear();
    std::unordered_map<const void*, glm::vec2> pixels;
    for (const Sighting& sighting : sightings) {
        pixels[sighting.bolt] = sighting.pixel;
        const auto last = lastPixels_.find(sighting.bolt);
        if (last == lastPixels_.end()) {
            continue;
        }
        const glm::vec2 step = sighting.pixel - last->second;
        const float length = std::hypot(step.x, step.y);
        if (length <= 0.0f || length > kLongestStep * viewHeight) {
            continue;
        }
        const glm::vec2 reach = step * kTrailSteps;
        const float width = kTrailWidth * viewHeight;
        streaks_.push_back({sighting.pixel - reach * 0.5f, glm::abs(reach) + glm::vec2(width)});
    }
    lastPixels_ = std::move(pixels);
}

}  // namespace gl
