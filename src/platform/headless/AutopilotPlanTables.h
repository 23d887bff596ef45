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

#include "platform/headless/AutopilotTarget.h"
#include "platform/headless/AutopilotView.h"

namespace headless {

struct SteeringOptions;

class PlanTables {
public:
    /// Something level along with the craft (or with one of its bullets) in
    /// one frame: it touches when the lift differs by less than `liftRoom`.
    struct Contact {
        int hazard = 0;
        float lift = 0.0f;
        float liftRoom = 0.0f;
    };
    struct Hazard {
        bool fatal = false;
        int enemyId = -1;  // none for walls and bullets
        float hitPoints = 1.0f;
    };
    /// One of the craft's bullets, in flight or still to be fired. Its lift
    /// after k frames is `lift + liftVelocity * k`; a bullet still to come
    /// leaves from the lift the plan has the craft at before `fromFrame`.
    struct Bullet {
        float lift = 0.0f;
        float liftVelocity = 0.0f;
        int fromFrame = 0;
        bool firedByPlan = false;
    };
    /// An enemy shot still to come, aimed when fired at where the plan has
    /// the craft then.
    struct Shot {
        int frame = 0;
        int enemyId = -1;
        glm::vec2 muzzle{0.0f};
        float speed = 0.0f;
        glm::vec2 halves{16.0f};
    };

    /// Fills the tables for this field; keeps the arrays' room for the next.
    void build(const FieldView& field, const SteeringTarget& target, const SteeringOptions& options);

    int lookAheadFrames() const { return lookAheadFrames_; }
    /// Frames within which enemies, bullets and shots count.
    int damageFrames() const { return damageFrames_; }
    float targetLift(int frame) const { return targetLift_[static_cast<std::size_t>(frame)]; }
    /// Hazards within reach of the craft over the look-ahead.
    int hazardsInReach() const { return static_cast<int>(hazards_.size()); }
    const Hazard& hazard(int index) const { return hazards_[static_cast<std::size_t>(index)]; }
    int enemyCount() const { return enemyCount_; }

    /// The hazards level along with the craft in `frame` (1 to the look-ahead).
    const Contact* contactsBegin(int frame) const {
        return contacts_.data() + contactStart_[static_cast<std::size_t>(frame)];
    }
    const Contact* contactsEnd(int frame) const {
        return contacts_.data() + contactStart_[static_cast<std::size_t>(frame) + 1];
    }

    /// The craft's bullets in the order they were or will be fired.
    const std::vector<Bullet>& bullets() const { return bullets_; }
    /// A bullet and the enemies level along with it in one frame.
    struct BulletContacts {
        int bullet = 0;
        const Contact* begin = nullptr;
        const Contact* end = nullptr;
    };
    /// The bullets that have enemies level along with them in `frame` (up to
    /// the damage frames), in the order they were fired.
    const BulletContacts* bulletsInReachBegin(int frame) const {
        return bulletGroups_.data() + bulletGroupStart_[static_cast<std::size_t>(frame)];
    }
    const BulletContacts* bulletsInReachEnd(int frame) const {
        return bulletGroups_.data() + bulletGroupStart_[static_cast<std::size_t>(frame) + 1];
    }

    /// Enemy shots fired within the damage frames, earliest first.
    const std::vector<Shot>& shots() const { return shots_; }

private:
    void addHazardWays(const FieldView& field, const SteeringOptions& options);
    void addHazardContacts(const CraftView& craft, float margin);
    void addBullets(const FieldView& field);
    void addBulletContacts();
    void addShots(const FieldView& field);

    int lookAheadFrames_ = 0;
    int damageFrames_ = 0;
    int enemyCount_ = 0;
    std::vector<float> targetLift_;
    std::vector<Hazard> hazards_;
    std::vector<int> enemies_;                // the hazards in reach that are enemies
    std::vector<glm::vec2> halves_;           // per hazard in reach
    std::vector<glm::vec2> centres_;          // every hazard's centre per frame, one run after another
    std::vector<int> waysStart_;              // per hazard: where its run begins; one more at the end
    std::vector<Contact> contacts_;
    std::vector<int> contactStart_;           // per frame, one more at the end
    std::vector<Bullet> bullets_;
    std::vector<float> bulletAlong_;          // per bullet: along at fromFrame
    std::vector<float> bulletAlongVelocity_;
    std::vector<Contact> bulletContacts_;
    std::vector<BulletContacts> bulletGroups_;
    struct ContactRange {
        int bullet;
        std::size_t begin;
        std::size_t end;
    };
    std::vector<ContactRange> bulletRanges_;  // bulletGroups_ as indices, while the contacts grow
    std::vector<int> bulletGroupStart_;       // per frame, one more at the end
    std::vector<Shot> shots_;
};

}  // namespace headless
