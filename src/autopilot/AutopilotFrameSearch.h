#pragma once

namespace autopilot {

/// The first frame from `first` to `last` at which `before(frame)` is false,
/// or last + 1 when it holds throughout. `before` must hold up to some frame
/// and not after it (a gap that only closes, say), so halving finds it.
template <class Before>
int firstFrameNotBefore(int first, int last, const Before& before) {
    int high = last + 1;
    while (first < high) {
        const int middle = first + (high - first) / 2;
        if (before(middle)) {
            first = middle + 1;
        } else {
            high = middle;
        }
    }
    return first;
}

}  // namespace autopilot
