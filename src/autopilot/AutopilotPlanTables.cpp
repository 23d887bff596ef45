/*
 * Works out, once per decision, what does not depend on the plan being tried: target lifts, hazard
 * contacts by frame, bullet tables and enemy shots. That leaves the player to settle lifts, deaths
 * and the aim of shots. Contacts and shots name hazards by their index in ways_, so they are valid
 * just for the build() that made them.
 */
#include "autopilot/AutopilotPlanTables.h"

#include <algorithm>
#include <cmath>

#include "autopilot/AutopilotSteering.h"

namespace autopilot {

void PlanTables::build(const FieldView& field, const SteeringTarget& target, const SteeringOptions& options) {
    lookAheadFrames_ = std::max(options.lookAheadFrames, 0);
    damageFrames_ = std::max(std::min(options.damageLookAheadFrames, FieldReader::kForecastFrames), 0);
    targetLift_.clear();
    for (int frame = 0; frame <= lookAheadFrames_; ++frame) {
        targetLift_.push_back(target.liftAt(frame));
    }
    // Has to run before the next three steps, which read ways_.
    ways_.build(field, lookAheadFrames_, damageFrames_, options.safetyMargin);
    addContacts(field.craft, options.safetyMargin);
    bullets_.build(field, ways_, damageFrames_);
    addShots(field);
}

void PlanTables::addContacts(const CraftView& craft, float margin) {
    contacts_.clear();
    contactStart_.assign(1, 0);  // frame 0 is now: nothing is tested then
    for (int frame = 1; frame <= lookAheadFrames_; ++frame) {
        contactStart_.push_back(static_cast<int>(contacts_.size()));
        for (int index = 0; index < ways_.count(); ++index) {
            const glm::vec2* centre = ways_.centreAt(index, frame);
            if (centre == nullptr) {
                continue;  // gone by then
            }
            const HazardWays::Hazard& hazard = ways_.hazard(index);
            if (!craft.levelInDepth(hazard.depth, hazard.halfDepth, frame)) {
                continue;  // in another lane then
            }
            // The previous centre exists whenever this one does, since a run is unbroken from
            // frame 0.
            const glm::vec2 step = *centre - *ways_.centreAt(index, frame - 1);
            const glm::vec2 halves = hazard.halves;
            // Half of a frame's travel covers the motion between two contact steps.
            const float alongRoom = craft.halfAlong + halves.x + margin + std::abs(step.x) * 0.5f;
            // The craft's place along is the same in every plan, so this is settled here and the
            // player compares lifts alone.
            if (!(std::abs(centre->x - craft.along) < alongRoom)) {
                continue;
            }
            const float liftRoom = craft.halfLift + halves.y + margin + (std::abs(step.y) + craft.releaseStep) * 0.5f;
            contacts_.push_back({index, centre->y, liftRoom});
        }
    }
    // Closes the last frame: with two look-ahead frames, three contacts in the first and one in
    // the second, contactStart_ is 0, 0, 3, 4.
    contactStart_.push_back(static_cast<int>(contacts_.size()));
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
