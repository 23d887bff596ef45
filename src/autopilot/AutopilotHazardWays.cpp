#include "autopilot/AutopilotHazardWays.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace autopilot {

namespace {

/// A box that only moves along: whether it comes level with the craft
/// within `frames`.
bool comesNear(const BoxView& box, const CraftView& craft, int frames, float safetyMargin) {
    const float later = box.alongAt(frames);
    const float nearest = std::min(box.along, later) - box.halfAlong;
    const float farthest = std::max(box.along, later) + box.halfAlong;
    const float room = craft.halfAlong + safetyMargin + std::abs(box.alongVelocity * box.dashFactor);
    return !(farthest < craft.along - room || nearest > craft.along + room);
}

/// Whether a box moves along at one pace (no dash ahead of it), from a
/// finite place at a finite pace.
bool steadyPace(const BoxView& box) {
    return (box.dashFactor == 1.0f || box.alongVelocity >= 0.0f) && std::isfinite(box.along) &&
           std::isfinite(box.alongVelocity);
}

/// How a steady box's way runs along: `along + alongVelocity * frame` only
/// grows or only shrinks, and a frame's step is its pace give or take the
/// rounding, which is far below a millionth of the distances involved.
void describeSteadyRun(const BoxView& box, int frames, HazardWays::Hazard& hazard) {
    hazard.heading = box.alongVelocity < 0.0f ? -1.0f : 1.0f;
    const float pace = std::abs(box.alongVelocity);
    hazard.mostAlongStep = pace + (std::abs(box.along) + pace * static_cast<float>(frames) * 2.0f) * 1e-5f + 1e-6f;
}

/// How a stored way runs along: steps are worked out as the plans' tables
/// work them out, so that they bound those exactly.
void describeRun(const glm::vec2* centres, int count, HazardWays::Hazard& hazard) {
    bool down = true;
    bool up = true;
    float most = 0.0f;
    for (int frame = 1; frame < count; ++frame) {
        const float from = centres[frame - 1].x;
        const float to = centres[frame].x;
        down = down && to <= from;
        up = up && to >= from;
        const float step = std::abs(to - from);
        // A step that is not a number bounds nothing.
        most = std::isnan(step) ? std::numeric_limits<float>::infinity() : std::max(most, step);
    }
    hazard.heading = down ? -1.0f : (up ? 1.0f : 0.0f);
    hazard.mostAlongStep = most;
}

}  // namespace

void HazardWays::build(const FieldView& field, int lookAheadFrames, int damageFrames, float safetyMargin) {
    hazards_.clear();
    enemies_.clear();
    hazardOfEnemy_.assign(static_cast<std::size_t>(std::max(field.enemyCount, 0)), -1);
    runs_.clear();
    centres_.clear();
    for (const BoxView& box : field.hazards) {
        const int frames = box.fatal ? lookAheadFrames : damageFrames;
        if (!box.followsPath && !comesNear(box, field.craft, frames, safetyMargin)) {
            continue;
        }
        const int index = count();
        if (box.enemyId >= 0) {
            enemies_.push_back(index);
            if (box.enemyId < field.enemyCount) {
                hazardOfEnemy_[static_cast<std::size_t>(box.enemyId)] = index;
            }
        }
        hazards_.push_back(
            {box.fatal, box.enemyId, box.hitPoints, {box.halfAlong, box.halfLift}, box.depth, box.halfDepth});
        Hazard& hazard = hazards_.back();
        Run run;
        run.start = static_cast<int>(centres_.size());
        if (box.followsPath) {
            // Now, then its path as far as it goes (it is gone after).
            centres_.emplace_back(box.along, box.lift);
            const auto known = std::min(box.path.size(), static_cast<std::size_t>(frames));
            centres_.insert(centres_.end(), box.path.begin(), box.path.begin() + static_cast<std::ptrdiff_t>(known));
        } else if (steadyPace(box)) {
            // BoxView::alongAt without a dash, worked out when asked for.
            run.steady = true;
            run.from = {box.along, box.lift};
            run.velocity = {box.alongVelocity, box.liftVelocity};
            run.last = frames;
            describeSteadyRun(box, frames, hazard);
            runs_.push_back(run);
            continue;
        } else {
            for (int frame = 0; frame <= frames; ++frame) {
                centres_.emplace_back(box.alongAt(frame), box.lift + box.liftVelocity * static_cast<float>(frame));
            }
        }
        run.last = static_cast<int>(centres_.size()) - run.start - 1;
        describeRun(centres_.data() + run.start, run.last + 1, hazard);
        runs_.push_back(run);
    }
}

int HazardWays::hazardOfEnemy(int enemyId) const {
    const bool known = enemyId >= 0 && enemyId < static_cast<int>(hazardOfEnemy_.size());
    return known ? hazardOfEnemy_[static_cast<std::size_t>(enemyId)] : -1;
}

}  // namespace autopilot
