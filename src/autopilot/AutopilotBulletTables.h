#pragma once

// The craft's own bullets over the coming frames: those in flight and those
// it will fire on its rhythm. Along they move the same under every plan, so
// which enemies each one is level with in each frame is worked out once per
// decision; a plan only decides the lift a new bullet leaves at.

#include <vector>

#include "autopilot/AutopilotHazardWays.h"
#include "autopilot/AutopilotView.h"

namespace autopilot {

class BulletTables {
public:
    /// An enemy level along with a bullet in one frame: it is hit when
    /// their lifts differ by less than `liftRoom`.
    struct Contact {
        int hazard = 0;
        float lift = 0.0f;
        float liftRoom = 0.0f;
    };
    /// Its lift after k frames is `lift + liftVelocity * k`; a bullet still
    /// to come leaves from the lift the plan has the craft at before
    /// `fromFrame`.
    struct Bullet {
        float lift = 0.0f;
        float liftVelocity = 0.0f;
        int fromFrame = 0;
        bool firedByPlan = false;
        /// Lifts outside these cannot hit anything (a little wider than needed).
        float hitLiftLow = 0.0f;
        float hitLiftHigh = 0.0f;
        float depth = 0.0f;  // three-lane stages: it hits only enemies in its lane
    };
    /// A bullet and the enemies level along with it in one frame.
    struct InReach {
        int bullet = 0;
        const Contact* begin = nullptr;
        const Contact* end = nullptr;
    };

    void build(const FieldView& field, const HazardWays& ways, int damageFrames);

    /// In the order they were or will be fired.
    const std::vector<Bullet>& bullets() const { return bullets_; }
    /// The bullets that have enemies level along with them in `frame` (1 to
    /// the damage frames), in the order they were fired.
    const InReach* inReachBegin(int frame) const { return inReach_.data() + inReachStart_[static_cast<std::size_t>(frame)]; }
    const InReach* inReachEnd(int frame) const {
        return inReach_.data() + inReachStart_[static_cast<std::size_t>(frame) + 1];
    }
    /// The last frame in which `bullet`, at `lift` when fired, is level with
    /// an enemy at its lift (alive or not); 0 for none.
    int lastChance(int bullet, float lift) const;

private:
    void addBullets(const FieldView& field);
    float alongAt(std::size_t bullet, int frame) const;
    void addContacts(const HazardWays& ways, bool laneCraft);
    /// The frames in which `bullet` is level along with `enemy`, into `found_`.
    void findContacts(std::size_t bullet, int enemy, const HazardWays& ways, bool laneCraft);
    /// The bullet's slots, one per frame with contacts, from `found_`.
    void addSlots(std::size_t bullet);
    void addReach();

    int damageFrames_ = 0;
    std::vector<Bullet> bullets_;
    std::vector<float> along_;          // per bullet: along at fromFrame
    std::vector<float> alongVelocity_;
    std::vector<Contact> contacts_;     // by bullet, then by frame
    std::vector<InReach> inReach_;      // by frame, then by bullet
    std::vector<int> inReachStart_;     // per frame, one more at the end

    struct Found {
        int frame = 0;
        Contact contact;
    };
    std::vector<Found> found_;  // one bullet's contacts while they are sorted
    /// A bullet's contacts in one frame, as indices into `contacts_`.
    struct ReachSlot {
        int frame = 0;
        int bullet = 0;
        int begin = 0;
        int end = 0;
    };
    std::vector<ReachSlot> reachSlots_;  // by bullet, then by frame
    std::vector<int> bulletSlots_;       // per bullet: where its slots begin; one more at the end
    std::vector<int> fillAt_;            // per frame, while sorting them by frame
};

}  // namespace autopilot
