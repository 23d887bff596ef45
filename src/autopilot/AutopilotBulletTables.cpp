#include "autopilot/AutopilotBulletTables.h"

#include <algorithm>
#include <cmath>

#include "player/CraftRules.h"

namespace autopilot {

namespace {

// The craft's bullets, as the game fires them.
constexpr float kCraftBulletSpeed = game::craft::kBulletSpeed;
constexpr float kCraftMuzzleAhead = game::craft::kMuzzleAhead;
constexpr float kCraftBulletHalf = game::craft::kBulletSize / 2.0f;
// Contacts are tested frame by frame; a little overlap across is asked for,
// so that a near miss does not count as a kill.
constexpr float kKillOverlap = 4.0f;
// Float rounding never moves a lift test by this much.
constexpr float kLiftSlack = 1.0f;

}  // namespace

void BulletTables::build(const FieldView& field, const HazardWays& ways, int damageFrames) {
    damageFrames_ = damageFrames;
    addBullets(field);
    addContacts(ways, field.craft.lanes.has_value());
    addReach();
}

void BulletTables::addBullets(const FieldView& field) {
    bullets_.clear();
    along_.clear();
    alongVelocity_.clear();
    for (const CraftBulletView& bullet : field.craftBullets) {
        bullets_.push_back({bullet.centre.y, bullet.velocity.y, 0, false, 0.0f, 0.0f, bullet.depth});
        along_.push_back(bullet.centre.x);
        alongVelocity_.push_back(bullet.velocity.x);
    }
    // The craft fires on its own rhythm, whatever the plan.
    const CraftView& craft = field.craft;
    if (craft.fireEvery <= 0.0f) {
        return;
    }
    float counter = craft.fireCounter;
    for (int frame = 1; frame <= damageFrames_; ++frame) {
        const LaneFrame* laneFrame = craft.laneFrame(frame);
        if (laneFrame != nullptr && laneFrame->input == LaneFrame::Input::Still) {
            continue;  // a lane change holds the fire counter
        }
        counter += 1.0f;
        if (counter >= craft.fireEvery) {
            counter = 0.0f;
            bullets_.push_back({0.0f, 0.0f, frame, true, 0.0f, 0.0f, craft.depthAt(frame)});
            along_.push_back(craft.along + kCraftMuzzleAhead);
            alongVelocity_.push_back(kCraftBulletSpeed);
        }
    }
}

void BulletTables::addContacts(const HazardWays& ways, bool laneCraft) {
    contacts_.clear();
    slotStart_.clear();
    lastContactFrame_.assign(bullets_.size(), 0);
    for (std::size_t index = 0; index < bullets_.size(); ++index) {
        Bullet& bullet = bullets_[index];
        bullet.hitLiftLow = 1e30f;
        bullet.hitLiftHigh = -1e30f;
        for (int frame = 0; frame <= damageFrames_; ++frame) {
            slotStart_.push_back(static_cast<int>(contacts_.size()));
            if (frame == 0 || frame < bullet.fromFrame) {
                continue;  // now, or not fired yet
            }
            const float along = along_[index] + alongVelocity_[index] * static_cast<float>(frame - bullet.fromFrame);
            for (const int enemy : ways.enemies()) {
                const glm::vec2* centre = ways.centreAt(enemy, frame);
                if (centre == nullptr) {
                    continue;  // gone by then
                }
                const HazardWays::Hazard& target = ways.hazard(enemy);
                const glm::vec2 halves = target.halves;
                if (std::abs(centre->x - along) >= halves.x + kCraftBulletHalf) {
                    continue;
                }
                if (laneCraft && std::abs(target.depth - bullet.depth) >= target.halfDepth + kCraftBulletHalf) {
                    continue;  // in another lane
                }
                const float room = halves.y + kCraftBulletHalf - kKillOverlap;
                contacts_.push_back({enemy, centre->y, room});
                lastContactFrame_[index] = frame;
                bullet.hitLiftLow = std::min(bullet.hitLiftLow, centre->y - room - kLiftSlack);
                bullet.hitLiftHigh = std::max(bullet.hitLiftHigh, centre->y + room + kLiftSlack);
            }
        }
    }
    slotStart_.push_back(static_cast<int>(contacts_.size()));
}

void BulletTables::addReach() {
    inReach_.clear();
    inReachStart_.assign(2, 0);  // frame 0 is now: nothing is tested then
    for (int frame = 1; frame <= damageFrames_; ++frame) {
        for (int bullet = 0; bullet < static_cast<int>(bullets_.size()); ++bullet) {
            const Contact* begin = contacts_.data() + slotStart_[slot(bullet, frame)];
            const Contact* end = contacts_.data() + slotStart_[slot(bullet, frame) + 1];
            if (begin != end) {
                inReach_.push_back({bullet, begin, end});
            }
        }
        inReachStart_.push_back(static_cast<int>(inReach_.size()));
    }
}

int BulletTables::lastChance(int bullet, float lift) const {
    const Bullet& way = bullets_[static_cast<std::size_t>(bullet)];
    // Frames after its last contact hold nothing to test.
    const int last = lastContactFrame_[static_cast<std::size_t>(bullet)];
    for (int frame = last; frame >= std::max(way.fromFrame, 1); --frame) {
        const float now = lift + way.liftVelocity * static_cast<float>(frame - way.fromFrame);
        const Contact* end = contacts_.data() + slotStart_[slot(bullet, frame) + 1];
        for (const Contact* contact = contacts_.data() + slotStart_[slot(bullet, frame)]; contact != end; ++contact) {
            if (std::abs(contact->lift - now) < contact->liftRoom) {
                return frame;
            }
        }
    }
    return 0;
}

}  // namespace autopilot
