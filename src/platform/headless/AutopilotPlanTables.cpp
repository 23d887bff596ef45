/*
 * Works out, once per decision, which hazards come level with the craft and which enemies come
 * level with its bullets in each coming frame. The hazard paths are laid out first, because both
 * contact passes index into them; the bullet pass also needs the bullet list complete. Each
 * per-frame list is flat, with a start index per frame and one closing index, so a frame's entries
 * lie between two neighbouring indices. The arrays are cleared rather than released, and calling
 * build again replaces all their contents.
 */
#include "platform/headless/AutopilotPlanTables.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/headless/AutopilotSteering.h"

namespace headless {

namespace {

// The craft's bullets: 20 units a frame from 64 ahead, 32 units wide.
constexpr float kCraftBulletSpeed = 20.0f;
constexpr float kCraftMuzzleAhead = 64.0f;
constexpr float kCraftBulletHalf = 16.0f;
// Contacts are tested frame by frame; a little overlap across is asked for,
// so that a near miss does not count as a kill.
constexpr float kKillOverlap = 4.0f;

}  // namespace

// Both frame counts are clamped to zero or more before anything else, since every helper sizes its
// loops by them. The target lift gets one entry more than the look-ahead, so that the frame number
// is the index.
void PlanTables::build(const FieldView& field, const SteeringTarget& target, const SteeringOptions& options) {
    lookAheadFrames_ = std::max(options.lookAheadFrames, 0);
    damageFrames_ = std::max(std::min(options.damageLookAheadFrames, FieldReader::kForecastFrames), 0);
    enemyCount_ = field.enemyCount;
    targetLift_.clear();
    for (int frame = 0; frame <= lookAheadFrames_; ++frame) {
        targetLift_.push_back(target.liftAt(frame));
    }
    addHazardWays(field, options);
    addHazardContacts(field.craft, options.safetyMargin);
    addBullets(field);
    addBulletContacts();
    addShots(field);
}

// Stores the centres of all kept hazards end to end. Hazard i owns the entries from waysStart_[i]
// up to waysStart_[i + 1], with frame 0 first, so a later pass sees that a hazard is gone when its
// frame falls outside that run.
void PlanTables::addHazardWays(const FieldView& field, const SteeringOptions& options) {
    // Only what can come level with the craft within the look-ahead matters.
    const CraftView& craft = field.craft;
    hazards_.clear();
    enemies_.clear();
    halves_.clear();
    centres_.clear();
    waysStart_.clear();
    for (const BoxView& box : field.hazards) {
        // A hazard that is not fatal gets centres for the damage frames only, so it drops out of
        // the contacts after them without a separate test.
        const int frames = box.fatal ? lookAheadFrames_ : damageFrames_;
        // The reach test looks at the present and the final position only. A hazard that follows a
        // path skips it and is kept wherever it is.
        if (!box.followsPath) {
            const float later = box.alongAt(frames);
            const float nearest = std::min(box.along, later) - box.halfAlong;
            const float farthest = std::max(box.along, later) + box.halfAlong;
            const float room = craft.halfAlong + options.safetyMargin + std::abs(box.alongVelocity * box.dashFactor);
            if (farthest < craft.along - room || nearest > craft.along + room) {
                continue;
            }
        }
        if (box.enemyId >= 0) {
            // The size before the push below is the index this hazard is about to get, so the
            // order of the two matters.
            enemies_.push_back(static_cast<int>(hazards_.size()));
        }
        hazards_.push_back({box.fatal, box.enemyId, box.hitPoints});
        halves_.push_back({box.halfAlong, box.halfLift});
        waysStart_.push_back(static_cast<int>(centres_.size()));
        for (int frame = 0; frame <= frames; ++frame) {
            const std::optional<glm::vec2> centre = box.centreAt(frame);
            if (!centre) {
                break;  // gone by then
            }
            centres_.push_back(*centre);
        }
    }
    // Closes the last run; without it the lookup at index + 1 would read past the end for the last
    // hazard.
    waysStart_.push_back(static_cast<int>(centres_.size()));
}

// Does the along half of the overlap test now and leaves the lift half to the plan. The rooms are
// computed as in boxesOverlap in the steering code, so a change to one needs the same change in
// the other.
void PlanTables::addHazardContacts(const CraftView& craft, float margin) {
    contacts_.clear();
    contactStart_.assign(1, 0);  // frame 0 is now: nothing is tested then
    for (int frame = 1; frame <= lookAheadFrames_; ++frame) {
        contactStart_.push_back(static_cast<int>(contacts_.size()));
        for (std::size_t index = 0; index < hazards_.size(); ++index) {
            const int at = waysStart_[index] + frame;
            if (at >= waysStart_[index + 1]) {
                continue;  // gone by then
            }
            const glm::vec2 centre = centres_[static_cast<std::size_t>(at)];
            // The previous centre exists because frames start at 1 and each run starts at frame 0.
            const glm::vec2 step = centre - centres_[static_cast<std::size_t>(at) - 1];
            const glm::vec2 halves = halves_[index];
            // Half of a frame's travel covers the motion between two contact steps.
            const float alongRoom = craft.halfAlong + halves.x + margin + std::abs(step.x) * 0.5f;
            if (!(std::abs(centre.x - craft.along) < alongRoom)) {
                continue;
            }
            // Half of the craft's own release step is added as well, whichever way it moves. With
            // a hazard step of 4 across and a release step of 6, the room grows by 5.
            const float liftRoom = craft.halfLift + halves.y + margin + (std::abs(step.y) + craft.releaseStep) * 0.5f;
            contacts_.push_back({static_cast<int>(index), centre.y, liftRoom});
        }
    }
    contactStart_.push_back(static_cast<int>(contacts_.size()));
}

// The three bullet arrays run in parallel, so each push to one needs a push to the others. Bullets
// already in flight come first and count from frame 0.
void PlanTables::addBullets(const FieldView& field) {
    bullets_.clear();
    bulletAlong_.clear();
    bulletAlongVelocity_.clear();
    for (const CraftBulletView& bullet : field.craftBullets) {
        bullets_.push_back({bullet.centre.y, bullet.velocity.y, 0, false});
        bulletAlong_.push_back(bullet.centre.x);
        bulletAlongVelocity_.push_back(bullet.velocity.x);
    }
    // The craft fires on its own rhythm, whatever the plan.
    const CraftView& craft = field.craft;
    if (craft.fireEvery <= 0.0f) {
        return;
    }
    // The counter goes up before it is compared. From 3 with fireEvery 5, it reaches 5 in frame 2
    // and fires, then starts from 0 and fires again in frame 7.
    float counter = craft.fireCounter;
    for (int frame = 1; frame <= damageFrames_; ++frame) {
        counter += 1.0f;
        if (counter >= craft.fireEvery) {
            counter = 0.0f;
            // The lift of 0 is a placeholder, as it depends on the plan; firedByPlan marks that.
            bullets_.push_back({0.0f, 0.0f, frame, true});
            bulletAlong_.push_back(craft.along + kCraftMuzzleAhead);
            bulletAlongVelocity_.push_back(kCraftBulletSpeed);
        }
    }
}

// Groups the contacts by frame and then by bullet, leaving out bullets with no enemy level along.
// An enemy gets a contact even if an earlier bullet might bring it down, since that depends on the
// plan.
void PlanTables::addBulletContacts() {
    bulletContacts_.clear();
    bulletGroups_.clear();
    bulletGroupStart_.assign(2, 0);  // frame 0 is now: nothing is tested then
    std::vector<ContactRange>& ranges = bulletRanges_;
    ranges.clear();
    for (int frame = 1; frame <= damageFrames_; ++frame) {
        for (std::size_t bullet = 0; bullet < bullets_.size(); ++bullet) {
            const int fromFrame = bullets_[bullet].fromFrame;
            if (frame < fromFrame) {
                continue;  // not fired yet
            }
            const std::size_t begin = bulletContacts_.size();
            // In the frame it is fired a bullet has travelled nothing yet and is tested at the
            // muzzle.
            const float along =
                bulletAlong_[bullet] + bulletAlongVelocity_[bullet] * static_cast<float>(frame - fromFrame);
            for (const int index : enemies_) {
                const int at = waysStart_[static_cast<std::size_t>(index)] + frame;
                if (at >= waysStart_[static_cast<std::size_t>(index) + 1]) {
                    continue;  // gone by then
                }
                const glm::vec2 enemy = centres_[static_cast<std::size_t>(at)];
                const glm::vec2 halves = halves_[static_cast<std::size_t>(index)];
                if (std::abs(enemy.x - along) >= halves.x + kCraftBulletHalf) {
                    continue;
                }
                // For an enemy of half lift 30 the room is 30 + 16 - 4 = 42, so a bullet 43 away
                // does not count although the boxes overlap by 3.
                bulletContacts_.push_back({index, enemy.y, halves.y + kCraftBulletHalf - kKillOverlap});
            }
            if (bulletContacts_.size() > begin) {
                ranges.push_back({static_cast<int>(bullet), begin, bulletContacts_.size()});
            }
        }
        // Pushed after the frame's bullets, this is the end of this frame and the start of the
        // next, which is why the array begins with two zeros.
        bulletGroupStart_.push_back(static_cast<int>(ranges.size()));
    }
    // Pointers only once the contacts have stopped growing.
    for (const ContactRange& range : ranges) {
        // A push to bulletContacts_ can move its storage, so these pointers hold only while that
        // array is left alone, at most until the next build.
        bulletGroups_.push_back(
            {range.bullet, bulletContacts_.data() + range.begin, bulletContacts_.data() + range.end});
    }
}

void PlanTables::addShots(const FieldView& field) {
    shots_.clear();
    for (const ShotView& shot : field.shots) {
        // Shots later than the damage frames are never fired in a plan.
        if (shot.frame >= 1 && shot.frame <= damageFrames_) {
            shots_.push_back({shot.frame, shot.enemyId, shot.muzzle, shot.speed, {shot.halfAlong, shot.halfLift}});
        }
    }
    // The sort is stable, so shots due in the same frame keep the order they have in the field.
    std::stable_sort(shots_.begin(), shots_.end(), [](const Shot& a, const Shot& b) { return a.frame < b.frame; });
}

}  // namespace headless
