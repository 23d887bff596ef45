#pragma once

// The three lanes of the three-lane stages: the middle one at the craft's
// POS_Z, the others this far in front and behind, and the codes that ask
// for a change.
namespace game::craft {

inline constexpr float kLaneSpacing = 250.0f;
/// A depth belongs to the nearer lane, so a lane reaches half the spacing
/// either side.
inline constexpr float kHalfLaneSpacing = kLaneSpacing * 0.5f;
/// A lane change moves the craft this far in depth each frame.
inline constexpr float kLaneStep = 25.0f;

/// The lane a depth belongs to, with the middle lane at `middleDepth`: 1 the
/// near lane, 0 the middle one, -1 the far one.
inline constexpr int laneOf(float depth, float middleDepth) {
    return depth > middleDepth + kHalfLaneSpacing ? 1 : depth < middleDepth - kHalfLaneSpacing ? -1 : 0;
}

/// The lane codes the swipe detector sends and the lane craft takes, named by
/// the swipe's direction.
inline constexpr int kLaneLeft = 0;
inline constexpr int kLaneRight = 1;
inline constexpr int kLaneUp = 2;
inline constexpr int kLaneDown = 3;

}  // namespace game::craft
