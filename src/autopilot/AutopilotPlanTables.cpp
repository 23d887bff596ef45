#include "autopilot/AutopilotPlanTables.h"

#include <algorithm>
#include <cmath>

#include "autopilot/AutopilotFrameSearch.h"
#include "autopilot/AutopilotSteering.h"

namespace autopilot {

void PlanTables::build(const FieldView& field, const SteeringTarget& target, const SteeringOptions& options) {
    lookAheadFrames_ = std::max(options.lookAheadFrames, 0);
    damageFrames_ = std::max(std::min(options.damageLookAheadFrames, FieldReader::kForecastFrames), 0);
    targetLift_.resize(static_cast<std::size_t>(lookAheadFrames_) + 1);
    for (int frame = 0; frame <= lookAheadFrames_; ++frame) {
        targetLift_[static_cast<std::size_t>(frame)] = target.liftAt(frame);
    }
    ways_.build(field, lookAheadFrames_, damageFrames_, options.safetyMargin);
    addContacts(field.craft, options.safetyMargin);
    bullets_.build(field, ways_, damageFrames_);
    addShots(field);
}

void PlanTables::addContacts(const CraftView& craft, float margin) {
    found_.clear();
    for (int index = 0; index < ways_.count(); ++index) {
        addContactsOf(index, craft, margin);
    }
    // By frame, each frame's in the hazards' order.
    const auto frames = static_cast<std::size_t>(lookAheadFrames_);
    contactStart_.assign(frames + 2, 0);  // frame 0 is now: nothing is tested then
    for (const Found& found : found_) {
        ++contactStart_[static_cast<std::size_t>(found.frame) + 1];
    }
    for (std::size_t frame = 1; frame <= frames + 1; ++frame) {
        contactStart_[frame] += contactStart_[frame - 1];
    }
    contacts_.resize(found_.size());
    fillAt_.assign(contactStart_.begin(), contactStart_.end() - 1);
    for (const Found& found : found_) {
        contacts_[static_cast<std::size_t>(fillAt_[static_cast<std::size_t>(found.frame)]++)] = found.contact;
    }
}

void PlanTables::addContactsOf(int index, const CraftView& craft, float margin) {
    const HazardWays::Hazard& hazard = ways_.hazard(index);
    const int last = std::min(ways_.lastFrame(index), lookAheadFrames_);
    const glm::vec2 halves = hazard.halves;
    // No frame's room along is wider than this one: frames out of it are
    // passed over, and once the hazard is out of it and heading away, the
    // rest of its way is too.
    const float widestRoom = craft.halfAlong + halves.x + margin + hazard.mostAlongStep * 0.5f;
    int frame = 1;
    if (hazard.heading != 0.0f) {
        // Until it comes within that room it is still on its far side.
        const auto before = [&](int at) {
            const float gap = ways_.centre(index, at).x - craft.along;
            return hazard.heading < 0.0f ? gap >= widestRoom : gap <= -widestRoom;
        };
        frame = firstFrameNotBefore(frame, last, before);
    }
    for (; frame <= last; ++frame) {
        const glm::vec2 centre = ways_.centre(index, frame);
        const float gap = centre.x - craft.along;
        if (!(std::abs(gap) < widestRoom)) {
            if (hazard.heading != 0.0f && (gap < 0.0f) == (hazard.heading < 0.0f)) {
                break;
            }
            continue;
        }
        if (!craft.levelInDepth(hazard.depth, hazard.halfDepth, frame)) {
            continue;  // in another lane then
        }
        const glm::vec2 step = centre - ways_.centre(index, frame - 1);
        // Half of a frame's travel covers the motion between two contact steps.
        const float alongRoom = craft.halfAlong + halves.x + margin + std::abs(step.x) * 0.5f;
        if (!(std::abs(centre.x - craft.along) < alongRoom)) {
            continue;
        }
        const float liftRoom = craft.halfLift + halves.y + margin + (std::abs(step.y) + craft.releaseStep) * 0.5f;
        found_.push_back({frame, {index, centre.y, liftRoom}});
    }
}

void PlanTables::addShots(const FieldView& field) {
    shots_.clear();
    for (const ShotView& shot : field.shots) {
        // Shots later than the damage frames are never fired in a plan.
        if (shot.frame >= 1 && shot.frame <= damageFrames_) {
            shots_.push_back({shot.frame, ways_.hazardOfEnemy(shot.enemyId), shot.muzzle, shot.speed,
                              {shot.halfAlong, shot.halfLift}, shot.depth, shot.halfDepth});
        }
    }
    // PlanPlayer::shotHits() stops at the first later shot, so this order must hold.
    std::stable_sort(shots_.begin(), shots_.end(), [](const Shot& a, const Shot& b) { return a.frame < b.frame; });
}

}  // namespace autopilot
