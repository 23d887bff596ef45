#pragma once

// Where each hazard within reach of the craft will be in each coming frame,
// worked out once per decision into one flat array.

#include <vector>

#include <glm/vec2.hpp>

#include "autopilot/AutopilotView.h"

namespace autopilot {

struct SteeringOptions;

class HazardWays {
public:
    struct Hazard {
        bool fatal = false;
        int enemyId = -1;  // none for walls and bullets
        float hitPoints = 1.0f;
        glm::vec2 halves{0.0f};  // (along, lift)
        float depth = 0.0f;      // three-lane stages: where it travels in depth
        float halfDepth = 0.0f;
        /// Along its way: -1 when it never moves up along, +1 when it never
        /// moves down, 0 when it turns; and the most it moves in a frame.
        float heading = 0.0f;
        float mostAlongStep = 0.0f;
    };

    /// Keeps the hazards that can come level with the craft within their
    /// frames (the look-ahead for walls, the damage frames for the rest) and
    /// their ways; the arrays keep their room for the next decision.
    void build(const FieldView& field, int lookAheadFrames, int damageFrames, float safetyMargin);

    int count() const { return static_cast<int>(hazards_.size()); }
    const Hazard& hazard(int index) const { return hazards_[static_cast<std::size_t>(index)]; }
    /// The hazards that are enemies, in order.
    const std::vector<int>& enemies() const { return enemies_; }
    /// The hazard of an enemy id, -1 for none.
    int hazardOfEnemy(int enemyId) const;

    /// The last frame its way is known for (it is gone after).
    int lastFrame(int index) const { return runs_[static_cast<std::size_t>(index)].last; }
    /// Its centre after `frame` frames, 0 (now) to its last frame.
    glm::vec2 centre(int index, int frame) const {
        const Run& run = runs_[static_cast<std::size_t>(index)];
        if (run.steady) {
            const float step = static_cast<float>(frame);
            return {run.from.x + run.velocity.x * step, run.from.y + run.velocity.y * step};
        }
        return centres_[static_cast<std::size_t>(run.start + frame)];
    }

private:
    /// A way: worked out when it is asked for, for a box at one pace; else
    /// stored frame by frame.
    struct Run {
        bool steady = false;
        int start = 0;  // where its centres begin, when stored
        int last = 0;
        glm::vec2 from{0.0f};
        glm::vec2 velocity{0.0f};
    };

    std::vector<Hazard> hazards_;
    std::vector<int> enemies_;
    std::vector<int> hazardOfEnemy_;  // per enemy id
    std::vector<Run> runs_;           // per hazard
    std::vector<glm::vec2> centres_;  // the stored runs' centres, one run after another
};

}  // namespace autopilot
