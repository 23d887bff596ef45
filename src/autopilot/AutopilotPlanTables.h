#pragma once

// What the coming frames hold whatever the craft does, worked out once per
// decision into flat arrays, so that playing a plan is plain float tests.
//
// The craft never moves along, and the hazards, the enemies and the craft's
// bullets move along the same way under every plan. So whether two things
// are level along in a frame is known before any plan is played; a plan only
// decides the craft's lift (and the lift its bullets leave at).

#include <vector>

#include <glm/vec2.hpp>

#include "autopilot/AutopilotBulletTables.h"
#include "autopilot/AutopilotHazardWays.h"
#include "autopilot/AutopilotTarget.h"
#include "autopilot/AutopilotView.h"

namespace autopilot {

struct SteeringOptions;

class PlanTables {
public:
    /// A hazard level along with the craft in one frame: it touches when
    /// their lifts differ by less than `liftRoom`.
    struct Contact {
        int hazard = 0;
        float lift = 0.0f;
        float liftRoom = 0.0f;
    };
    /// An enemy shot still to come, aimed when fired at where the plan has
    /// the craft then.
    struct Shot {
        int frame = 0;
        int shooter = -1;  // the hazard that fires it: none if that one is shot down first
        glm::vec2 muzzle{0.0f};
        float speed = 0.0f;
        glm::vec2 halves{16.0f};
        float depth = 0.0f;  // the bullet keeps its shooter's depth
        float halfDepth = 16.0f;
    };

    /// Fills the tables for this field; keeps the arrays' room for the next.
    void build(const FieldView& field, const SteeringTarget& target, const SteeringOptions& options);

    int lookAheadFrames() const { return lookAheadFrames_; }
    /// Frames within which enemies, bullets and shots count.
    int damageFrames() const { return damageFrames_; }
    float targetLift(int frame) const { return targetLift_[static_cast<std::size_t>(frame)]; }
    /// The hazards within reach of the craft over the look-ahead.
    const HazardWays& hazards() const { return ways_; }

    /// The hazards level along with the craft in `frame` (1 to the look-ahead).
    const Contact* contactsBegin(int frame) const {
        return contacts_.data() + contactStart_[static_cast<std::size_t>(frame)];
    }
    const Contact* contactsEnd(int frame) const {
        return contacts_.data() + contactStart_[static_cast<std::size_t>(frame) + 1];
    }

    const BulletTables& bullets() const { return bullets_; }
    /// Enemy shots fired within the damage frames, earliest first.
    const std::vector<Shot>& shots() const { return shots_; }

private:
    void addContacts(const CraftView& craft, float margin);
    void addContactsOf(int hazard, const CraftView& craft, float margin);
    void addShots(const FieldView& field);

    int lookAheadFrames_ = 0;
    int damageFrames_ = 0;
    std::vector<float> targetLift_;
    HazardWays ways_;
    std::vector<Contact> contacts_;
    std::vector<int> contactStart_;  // per frame, one more at the end
    struct Found {
        int frame = 0;
        Contact contact;
    };
    std::vector<Found> found_;  // by hazard, then by frame
    std::vector<int> fillAt_;   // per frame, while sorting them by frame
    BulletTables bullets_;
    std::vector<Shot> shots_;
};

}  // namespace autopilot
