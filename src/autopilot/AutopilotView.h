#pragma once

// What the autopilot sees of a stage, in lane coordinates: `along` is the
// axis on which walls, points and enemies travel towards the craft (towards
// smaller values), `lift` the axis a press moves the craft on, signed so that
// a press makes it grow. Without SIDE_MOVE along is x and lift is y; with it
// along is y and lift is -x. Everything is in the craft's parent's space.

#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "player/Lanes.h"

namespace engine {
class Component;
}

namespace autopilot {

/// The three-lane craft's lanes in depth (none for the single-lane craft).
/// Depths are in the craft's parent's space, as its own floatZ is.
struct DepthLanes {
    float home = 0.0f;         // the middle lane; the others lie 250 either side
    float depth = 0.0f;        // where the craft is now
    float targetDepth = 0.0f;  // where the lane change under way ends, else `depth`
    bool changing = false;
    bool sideMove = true;  // vertical swipes change lanes; horizontal ones without it
    float halfDepth = 28.0f;
};

/// One coming frame of a swipe and a lane change, as the craft will play it
/// whatever the plan: the swipe's press and its release (the craft rises or
/// sinks as usual), then the frames of the change, when it neither rises nor
/// sinks nor fires.
struct LaneFrame {
    enum class Input { Press, Release, Still };
    Input input = Input::Still;
    float depth = 0.0f;  // the craft's depth after the frame
};

struct CraftView {
    float along = 0.0f;
    float lift = 0.0f;
    float halfAlong = 32.0f;
    float halfLift = 32.0f;
    float liftMin = -1e9f;
    float liftMax = 1e9f;
    float pressStep = 5.0f;    // lift gained in a frame with the press held
    float releaseStep = 7.5f;  // lift lost in a frame without it
    /// At or below this lift the craft is lost (the bottom line); none with
    /// SIDE_MOVE.
    std::optional<float> floorLift;
    bool flyingIn = false;  // input is ignored until the fly-in ends
    float hitPoints = 3.0f;
    /// A quarter of the screen along the travel axis, where most enemies
    /// speed up.
    float quarterLine = 0.0f;
    /// The craft fires on its own: every `fireEvery` frames, counted up to
    /// now by `fireCounter`, from 64 units ahead, 20 units a frame.
    float fireCounter = 0.0f;
    float fireEvery = 0.0f;
    std::optional<DepthLanes> lanes;
    /// The swipe and lane change ahead, from the next frame on; past its end
    /// the plan decides and the craft stays at the last depth.
    std::vector<LaneFrame> laneFrames;

    /// The frame's forced input, if it is one of `laneFrames` (1: the next).
    const LaneFrame* laneFrame(int frame) const;
    /// The craft's depth after `frame` frames (0 for the single-lane craft).
    float depthAt(int frame) const;
    /// Whether a box at `depth`, `halfDepth` deep, is level in depth with the
    /// craft after `frame` frames; always for the single-lane craft.
    bool levelInDepth(float depth, float halfDepth, int frame) const;
};

/// One of the craft's bullets on its way (along, lift), moving `velocity` a frame.
struct CraftBulletView {
    glm::vec2 centre{0.0f};
    glm::vec2 velocity{0.0f};
    float depth = 0.0f;
};

/// A box in lane coordinates and how far it moved since the last frame.
struct BoxView {
    float along = 0.0f;
    float lift = 0.0f;
    float halfAlong = 0.0f;
    float halfLift = 0.0f;
    float alongVelocity = 0.0f;
    float liftVelocity = 0.0f;
    /// Where it is in depth and half its depth, for the three-lane stages.
    float depth = 0.0f;
    float halfDepth = 0.0f;
    /// A wall ends the game at once; an enemy or a bullet costs a hit point.
    bool fatal = false;
    /// Enemies that speed up once on their way: from the frame after they
    /// pass `dashLine` (along) they travel `dashFactor` times as fast.
    float dashLine = -1e9f;
    float dashFactor = 1.0f;

    /// Enemies whose way is worked out from their fields: the centre after
    /// each coming frame (index 0: next frame); past its end the enemy is gone.
    std::vector<glm::vec2> path;
    bool followsPath = false;
    /// For enemies: which one (shots name it) and the hits it still takes.
    int enemyId = -1;
    float hitPoints = 1.0f;

    /// Where it will be along its way after `frames` frames.
    float alongAt(int frames) const;
};

/// A shot an enemy will fire: the bullet appears at `muzzle` in frame
/// `frame` and flies at `speed` towards where the craft is then.
struct ShotView {
    int frame = 0;
    int enemyId = -1;        // the enemy that fires it: none if that one dies first
    glm::vec2 muzzle{0.0f};  // (along, lift)
    float speed = 0.0f;
    float halfAlong = 16.0f;
    float halfLift = 16.0f;
    float depth = 0.0f;  // the firing enemy's; its bullet keeps it
    float halfDepth = 16.0f;
};

/// A lane change moves the craft this far in depth each frame.
inline constexpr float kLaneStep = game::craft::kLaneStep;

/// The frames of a lane change from depth `from` to `to`.
std::vector<LaneFrame> laneChangeFrames(float from, float to);

struct FieldView {
    CraftView craft;
    std::vector<BoxView> hazards;  // walls, enemies, enemy bullets, in that order
    std::vector<BoxView> points;
    std::vector<ShotView> shots;  // enemy shots still to come
    std::vector<CraftBulletView> craftBullets;
    int enemyCount = 0;
};

/// World space to lane coordinates, through the craft's parent's space.
struct LaneSpace {
    glm::mat4 worldToParent{1.0f};
    glm::vec3 parentScale{1.0f};
    bool sideMove = true;

    glm::vec2 point(const glm::vec3& inWorld) const;
    /// Depth in the craft's parent's space.
    float depth(const glm::vec3& inWorld) const;
    /// Half extents (along, lift) of a box of that world size.
    glm::vec2 halves(const glm::vec3& worldSize) const;
};

/// Reads the field every frame and remembers last frame's positions, so that
/// it can tell how things move. A new object's first frame reads as still.
/// It keeps its arrays from frame to frame.
class FieldReader {
public:
    /// Frames over which enemies' ways and shots are worked out.
    static constexpr int kForecastFrames = 64;

    /// The field around the craft, or nullptr when the scene has no craft;
    /// it stays valid until the next read.
    const FieldView* read(const engine::World& world);
    void forget();

private:
    struct Track {
        const engine::GameObject* address = nullptr;
        engine::Ref<engine::GameObject> object;  // the same object, not one that took its place
        float along = 0.0f;
        float lift = 0.0f;
    };
    static bool byAddress(const Track& a, const Track& b);
    /// The objects of each tag the bot reads, active ones, in the world's order.
    struct Tagged {
        std::vector<engine::GameObject*> walls;
        std::vector<engine::GameObject*> enemies;
        std::vector<engine::GameObject*> enemyBullets;
        std::vector<engine::GameObject*> craftBullets;
        std::vector<engine::GameObject*> points;
    };

    engine::GameObject* findCraft(const engine::World& world);
    void gatherTagged(const engine::World& world);
    /// The world matrix of the object's parent (identity for none), worked
    /// out once per read for each parent.
    const glm::mat4& parentWorld(const engine::GameObject& object);
    glm::vec3 colliderCentre(const engine::GameObject& object);
    BoxView track(const engine::GameObject& object, bool fatal, const LaneSpace& lanes);
    void addBoxes(const std::vector<engine::GameObject*>& objects, bool fatal, const LaneSpace& lanes,
                  std::vector<BoxView>& boxes);
    void addEnemies(const LaneSpace& lanes, const engine::Component& craftComponent, FieldView& field);
    void addCraftBullets(const LaneSpace& lanes, FieldView& field);
    void addEnemyBullets(const LaneSpace& lanes, std::vector<BoxView>& boxes);

    engine::Ref<engine::GameObject> craft_;
    FieldView field_;
    Tagged tagged_;
    std::vector<Track> tracks_;  // last frame's, by address
    std::vector<Track> seen_;    // this frame's, while it is read
    std::vector<std::pair<const engine::GameObject*, glm::mat4>> parentWorlds_;  // this read's
};

// The plans call these for every frame they play: defined here so that
// they are inlined.

inline const LaneFrame* CraftView::laneFrame(int frame) const {
    const bool within = frame >= 1 && static_cast<std::size_t>(frame) <= laneFrames.size();
    return within ? &laneFrames[static_cast<std::size_t>(frame) - 1] : nullptr;
}

inline float CraftView::depthAt(int frame) const {
    if (!lanes) {
        return 0.0f;
    }
    if (const LaneFrame* planned = laneFrame(frame)) {
        return planned->depth;
    }
    return frame <= 0 || laneFrames.empty() ? lanes->depth : laneFrames.back().depth;
}

inline bool CraftView::levelInDepth(float depth, float halfDepth, int frame) const {
    return !lanes || std::abs(depth - depthAt(frame)) < halfDepth + lanes->halfDepth;
}

}  // namespace autopilot
