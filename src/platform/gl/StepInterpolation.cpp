/*
 * Keeps where each drawn object stood before and after the last world step, and blends the two for
 * pictures drawn in between. afterStep() moves the old "after" into "before" when the object
 * travelled, and otherwise makes both equal so that nothing is swept. placementOf() looks the pair
 * up and passes it to blend(). An entry counts only while its frame is the last one noted, so
 * afterStep() has to follow each step.
 */
#include "platform/gl/StepInterpolation.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace gl {

namespace {

bool isDrawn(const engine::GameObject& object) {
    return object.meshRenderer && object.meshRenderer->enabled && object.activeInHierarchy() &&
           !object.isDestroyPending();
}

struct TurnAndScale {
    glm::quat turn;
    glm::vec3 scale;
};

/// A placement's 3x3 part as a rotation and a scale along its axes; nothing
/// when it has none (scaled to nothing, or mirrored).
std::optional<TurnAndScale> splitTurnAndScale(const glm::mat4& placement) {
    // The columns are the object's axes and their lengths its scale: a column (0, 2, 0) is scale 2
    // along (0, 1, 0).
    glm::mat3 axes(placement);
    const glm::vec3 scale{glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
    if (scale.x < 1.0e-6f || scale.y < 1.0e-6f || scale.z < 1.0e-6f) {
        return std::nullopt;
    }
    axes[0] /= scale.x;
    axes[1] /= scale.y;
    axes[2] /= scale.z;
    // A mirrored set of axes has a negative determinant, and no quaternion can stand for it.
    if (glm::determinant(axes) <= 0.0f) {
        return std::nullopt;
    }
    return TurnAndScale{glm::normalize(glm::quat_cast(axes)), scale};
}

float turnDegrees(const glm::quat& from, const glm::quat& to) {
    // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
    // rounding above 1 from turning acos into NaN. A dot product of 0.7071 gives 2 x 45 = 90
    // degrees.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(from, to)));
    return glm::degrees(2.0f * std::acos(cosHalf));
}

}  // namespace

void StepInterpolation::afterStep(const engine::World& world) {
    const std::uint64_t frame = world.frameCount();
    // A second call for the same step would copy "after" into "before" and lose the motion.
    if (frame == lastFrame_) {
        return;
    }
    const std::uint64_t previous = lastFrame_;
    lastFrame_ = frame;
    for (const auto& owned : world.objects()) {
        const engine::GameObject& object = *owned;
        if (!isDrawn(object)) {
            continue;
        }
        const glm::mat4 now = object.worldMatrix();
        // Leaves an existing entry as it is; only a new one starts with both placements at `now`.
        auto [entry, added] = placements_.try_emplace(&object, Placement{engine::RefBase(&object), now, now, frame});
        Placement& placement = entry->second;
        // Drawn in the step before, and still the same object: it travelled.
        const bool travelled = !added && placement.frame == previous && placement.object.getObject() == &object &&
                               !isJump(placement.after, now);
        placement.before = travelled ? placement.after : now;
        placement.after = now;
        placement.frame = frame;
        // The address may now belong to another object, so the handle is taken anew.
        if (!added && !travelled) {
            placement.object = engine::RefBase(&object);
        }
    }
    // What was not drawn this step (gone, hidden) starts afresh if it comes back.
    std::erase_if(placements_, [frame](const auto& entry) { return entry.second.frame != frame; });
}

glm::mat4 StepInterpolation::placementOf(const engine::GameObject& object, const glm::mat4& now, float fraction) const {
    if (fraction >= 1.0f) {
        return now;
    }
    const auto found = placements_.find(&object);
    if (found == placements_.end() || found->second.frame != lastFrame_ || found->second.after != now ||
        found->second.object.getObject() != &object) {
        // Not seen at the last step, or moved since: drawn where it is.
        return now;
    }
    return blend(found->second.before, now, fraction);
}

glm::mat4 StepInterpolation::blend(const glm::mat4& from, const glm::mat4& to, float fraction) {
    if (from == to) {
        return to;
    }
    // Starting from `to` keeps its axes exact when only the position changed.
    glm::mat4 blended = to;
    if (glm::mat3(from) != glm::mat3(to)) {
        const std::optional<TurnAndScale> fromAxes = splitTurnAndScale(from);
        const std::optional<TurnAndScale> toAxes = splitTurnAndScale(to);
        if (!fromAxes || !toAxes) {
            return to;
        }
        // Rotation and scale are blended apart because mixing the matrices would shrink a turning
        // object: halfway through a 90 degree turn its axes would be only about 0.71 long.
        const glm::mat3 turn = glm::mat3_cast(glm::slerp(fromAxes->turn, toAxes->turn, fraction));
        const glm::vec3 scale = glm::mix(fromAxes->scale, toAxes->scale, fraction);
        for (int axis = 0; axis < 3; ++axis) {
            blended[axis] = glm::vec4(turn[axis] * scale[axis], 0.0f);
        }
    }
    blended[3] = glm::vec4(glm::mix(glm::vec3(from[3]), glm::vec3(to[3]), fraction), 1.0f);
    return blended;
}

bool StepInterpolation::isJump(const glm::mat4& from, const glm::mat4& to) {
    if (glm::distance(glm::vec3(from[3]), glm::vec3(to[3])) > kLongestTravel) {
        return true;
    }
    if (glm::mat3(from) == glm::mat3(to)) {
        return false;
    }
    const std::optional<TurnAndScale> fromAxes = splitTurnAndScale(from);
    const std::optional<TurnAndScale> toAxes = splitTurnAndScale(to);
    // What blend() could not split is a jump here as well.
    if (!fromAxes || !toAxes) {
        return true;
    }
    return turnDegrees(fromAxes->turn, toAxes->turn) > kLargestTurnDegrees;
}

}  // namespace gl
