#include "autopilot/AutopilotBulletTables.h"

#include <algorithm>
#include <cmath>

#include "autopilot/AutopilotFrameSearch.h"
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
    // Set first, because slot() and all three steps count by it.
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
    // With fireEvery at 10 and a counter of 7, shots leave in frames 3 and 13.
    float counter = craft.fireCounter;
    for (int frame = 1; frame <= damageFrames_; ++frame) {
        const LaneFrame* laneFrame = craft.laneFrame(frame);
        if (laneFrame != nullptr && laneFrame->input == LaneFrame::Input::Still) {
            continue;  // a lane change holds the fire counter
        }
        counter += 1.0f;
        if (counter >= craft.fireEvery) {
            counter = 0.0f;
            // The lift stays 0 here because the plan supplies it. The three lists must grow
            // together, as they share one index.
            bullets_.push_back({0.0f, 0.0f, frame, true, 0.0f, 0.0f, craft.depthAt(frame)});
            along_.push_back(craft.along + kCraftMuzzleAhead);
            alongVelocity_.push_back(kCraftBulletSpeed);
        }
    }
}

float BulletTables::alongAt(std::size_t bullet, int frame) const {
    return along_[bullet] + alongVelocity_[bullet] * static_cast<float>(frame - bullets_[bullet].fromFrame);
}

void BulletTables::addContacts(const HazardWays& ways, bool laneCraft) {
    contacts_.clear();
    bulletSlots_.clear();
    reachSlots_.clear();
    for (std::size_t index = 0; index < bullets_.size(); ++index) {
        found_.clear();
        for (const int enemy : ways.enemies()) {
            findContacts(index, enemy, ways, laneCraft);
        }
        // By frame, each frame's in the enemies' order (found by enemy).
        for (std::size_t at = 1; at < found_.size(); ++at) {
            const Found moving = found_[at];
            std::size_t to = at;
            for (; to > 0 && found_[to - 1].frame > moving.frame; --to) {
                found_[to] = found_[to - 1];
            }
            found_[to] = moving;
        }
        addSlots(index);
    }
    bulletSlots_.push_back(static_cast<int>(reachSlots_.size()));
}

void BulletTables::findContacts(std::size_t bullet, int enemy, const HazardWays& ways, bool laneCraft) {
    const Bullet& way = bullets_[bullet];
    const HazardWays::Hazard& target = ways.hazard(enemy);
    if (laneCraft && std::abs(target.depth - way.depth) >= target.halfDepth + kCraftBulletHalf) {
        return;  // in another lane
    }
    const int first = std::max(way.fromFrame, 1);
    const int last = std::min(ways.lastFrame(enemy), damageFrames_);
    const float reach = target.halves.x + kCraftBulletHalf;
    const float room = target.halves.y + kCraftBulletHalf - kKillOverlap;
    const auto level = [&](int frame) { return !(std::abs(ways.centre(enemy, frame).x - alongAt(bullet, frame)) >= reach); };
    // When the gap along only shrinks (or only grows), the frames level
    // along are one run: find where it starts and stop where it ends.
    const float velocity = alongVelocity_[bullet];
    const bool steady = std::isfinite(along_[bullet]) && std::isfinite(velocity) && !std::isnan(reach);
    const bool closing = steady && target.heading < 0.0f && velocity >= 0.0f;
    const bool opening = steady && target.heading > 0.0f && velocity <= 0.0f;
    int frame = first;
    if (closing || opening) {
        // Before the run the gap is still on its far side.
        const auto before = [&](int at) {
            const float gap = ways.centre(enemy, at).x - alongAt(bullet, at);
            return closing ? gap >= reach : gap <= -reach;
        };
        frame = firstFrameNotBefore(frame, last, before);
    }
    for (; frame <= last; ++frame) {
        if (level(frame)) {
            found_.push_back({frame, {enemy, ways.centre(enemy, frame).y, room}});
        } else if (closing || opening) {
            break;  // past it
        }
    }
}

void BulletTables::addSlots(std::size_t bullet) {
    Bullet& way = bullets_[bullet];
    way.hitLiftLow = 1e30f;
    way.hitLiftHigh = -1e30f;
    bulletSlots_.push_back(static_cast<int>(reachSlots_.size()));
    for (std::size_t next = 0; next < found_.size();) {
        const int frame = found_[next].frame;
        const int slotBegin = static_cast<int>(contacts_.size());
        for (; next < found_.size() && found_[next].frame == frame; ++next) {
            const Contact& contact = found_[next].contact;
            contacts_.push_back(contact);
            way.hitLiftLow = std::min(way.hitLiftLow, contact.lift - contact.liftRoom - kLiftSlack);
            way.hitLiftHigh = std::max(way.hitLiftHigh, contact.lift + contact.liftRoom + kLiftSlack);
        }
        reachSlots_.push_back({frame, static_cast<int>(bullet), slotBegin, static_cast<int>(contacts_.size())});
    }
}

void BulletTables::addReach() {
    // The slots with contacts come by bullet; sorted by frame they keep
    // the bullets' order within each frame.
    const auto frames = static_cast<std::size_t>(damageFrames_);
    inReachStart_.assign(frames + 2, 0);  // frame 0 is now: nothing is tested then
    for (const ReachSlot& slot : reachSlots_) {
        ++inReachStart_[static_cast<std::size_t>(slot.frame) + 1];
    }
    for (std::size_t frame = 1; frame <= frames + 1; ++frame) {
        inReachStart_[frame] += inReachStart_[frame - 1];
    }
    inReach_.resize(reachSlots_.size());
    fillAt_.assign(inReachStart_.begin(), inReachStart_.end() - 1);
    for (const ReachSlot& slot : reachSlots_) {
        inReach_[static_cast<std::size_t>(fillAt_[static_cast<std::size_t>(slot.frame)]++)] = {
            slot.bullet, contacts_.data() + slot.begin, contacts_.data() + slot.end};
    }
}

int BulletTables::lastChance(int bullet, float lift) const {
    const Bullet& way = bullets_[static_cast<std::size_t>(bullet)];
    // Only the frames with contacts hold anything to test: the latest first.
    const ReachSlot* const first = reachSlots_.data() + bulletSlots_[static_cast<std::size_t>(bullet)];
    for (const ReachSlot* slot = reachSlots_.data() + bulletSlots_[static_cast<std::size_t>(bullet) + 1];
         slot != first;) {
        --slot;
        const float now = lift + way.liftVelocity * static_cast<float>(slot->frame - way.fromFrame);
        const Contact* end = contacts_.data() + slot->end;
        for (const Contact* contact = contacts_.data() + slot->begin; contact != end; ++contact) {
            if (std::abs(contact->lift - now) < contact->liftRoom) {
                return slot->frame;
            }
        }
    }
    return 0;
}

}  // namespace autopilot
