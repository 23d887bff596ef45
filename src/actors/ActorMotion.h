#pragma once

// Motion rules that the moving actors share: travel that lands exactly on its
// target, the swing across the travel with its rests at both ends, and the
// halved screen sizes their paths start and end at.

#include <algorithm>

namespace game::motion {

/// Half a screen size, halved in whole numbers (towards zero) before it
/// becomes a float: a size of 1081 gives 540.
inline float halfOf(int screenSize) { return static_cast<float>(screenSize / 2); }

/// One travel step towards `target` that lands on it instead of passing it.
inline float stepTowards(float value, float target, float step) {
    if (target > value) {
        return std::min(value + step, target);
    }
    if (target < value) {
        return std::max(value - step, target);
    }
    return value;
}

/// Frames the swing rests at each end; the next step comes in the 30th frame.
inline constexpr float kSwingRestFrames = 30.0f;

/// The state of a swing as its owner keeps it in its own fields.
struct SwingState {
    float& offset;
    float& delay;
    bool& shrinking;
};

/// One frame of a swing from 0 to `amplitude` and back by `stepSize`, resting
/// at both ends. A zero amplitude means no swing; the caller tests that.
inline void stepSwing(SwingState swing, float stepSize, float amplitude) {
    swing.delay -= 1.0f;
    if (swing.delay > 0.0f) {
        return;
    }
    swing.delay = 0.0f;
    if (!swing.shrinking) {
        swing.offset += stepSize;
        if (swing.offset >= amplitude) {
            swing.offset = amplitude;
            swing.shrinking = true;
            swing.delay = kSwingRestFrames;
        }
    } else {
        swing.offset -= stepSize;
        if (swing.offset <= 0.0f) {
            swing.offset = 0.0f;
            swing.shrinking = false;
            swing.delay = kSwingRestFrames;
        }
    }
}

}  // namespace game::motion
