#pragma once

#include <cstdint>
#include <unordered_map>

#include <glm/mat4x4.hpp>

#include "engine/Handle.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace gl {

/// What the renderer keeps of the last two steps, so that a picture drawn
/// between steps shows each object part of the way from where the step
/// before left it to where the last step put it. Only real travel is swept:
/// an object that appeared, came back on, or jumped further than anything
/// flies in one step (a wrap of the scenery, a respawn, a scene load) is
/// drawn where it is. Drawing only: the world is never touched.
class StepInterpolation {
public:
    /// Further than this in one step (field units) is a jump, not travel:
    /// the fastest flight (a bolt at the top custom speed) is under 50, a
    /// lane change 25 a step, the scenery's wrap a whole tile of 1600.
    static constexpr float kLongestTravel = 150.0f;
    /// A turn of more than this in one step (degrees) is a jump too.
    static constexpr float kLargestTurnDegrees = 90.0f;

    /// Notes where every drawn object stands after the world's last step;
    /// call once after each step. A scene load's objects are all new, so
    /// they start where they are.
    void afterStep(const engine::World& world);
    /// Forgets the past steps: the next pictures show objects where they are.
    void forget() { placements_.clear(); }

    /// Where to draw `object`, whose placement now is `now`, at `fraction`
    /// of the way from its place before the last step (0) to now (1).
    glm::mat4 placementOf(const engine::GameObject& object, const glm::mat4& now, float fraction) const;

    /// Between two placements by `fraction`: position and scale straight,
    /// rotation on the shortest arc. `to` itself when the two cannot be
    /// blended (a mirror, a scale to nothing).
    static glm::mat4 blend(const glm::mat4& from, const glm::mat4& to, float fraction);
    /// Whether going from `from` to `to` in one step is a jump.
    static bool isJump(const glm::mat4& from, const glm::mat4& to);

private:
    struct Placement {
        engine::RefBase object;  // tells a reused address from the object it was
        glm::mat4 before;
        glm::mat4 after;
        std::uint64_t frame;
    };

    std::unordered_map<const engine::GameObject*, Placement> placements_;
    std::uint64_t lastFrame_ = 0;
};

}  // namespace gl
