#include "autopilot/AutopilotHazardWays.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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

}  // namespace

void HazardWays::build(const FieldView& field, int lookAheadFrames, int damageFrames, float safetyMargin) {
    hazards_.clear();
    enemies_.clear();
    hazardOfEnemy_.assign(static_cast<std::size_t>(std::max(field.enemyCount, 0)), -1);
    centres_.clear();
    start_.clear();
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
        start_.push_back(static_cast<int>(centres_.size()));
        if (box.followsPath) {
            // Now, then its path as far as it goes (it is gone after).
            centres_.emplace_back(box.along, box.lift);
            const auto known = std::min(box.path.size(), static_cast<std::size_t>(frames));
            centres_.insert(centres_.end(), box.path.begin(), box.path.begin() + static_cast<std::ptrdiff_t>(known));
            continue;
        }
        for (int frame = 0; frame <= frames; ++frame) {
            centres_.emplace_back(box.alongAt(frame), box.lift + box.liftVelocity * static_cast<float>(frame));
        }
    }
    start_.push_back(static_cast<int>(centres_.size()));
}

int HazardWays::hazardOfEnemy(int enemyId) const {
    const bool known = enemyId >= 0 && enemyId < static_cast<int>(hazardOfEnemy_.size());
    return known ? hazardOfEnemy_[static_cast<std::size_t>(enemyId)] : -1;
}

}  // namespace autopilot
