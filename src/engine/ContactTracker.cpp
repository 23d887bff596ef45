#include "engine/ContactTracker.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/common.hpp>

namespace engine {

namespace {

// The stretch of the step, as fractions t in [0, 1], during which something
// holds. Empty when lo > hi.
struct TimeSpan {
    double lo = 0.0;
    double hi = 1.0;

    bool empty() const { return lo > hi; }
};

// Narrows `span` to the times at which the linear function going from
// `atStart` to `atEnd` over the step is <= 0. A linear function is <= 0
// over the whole step when it is at both ends, so only a sign change
// needs a division.
void keepWhereNonPositive(TimeSpan& span, double atStart, double atEnd) {
    if (atStart <= 0.0 && atEnd <= 0.0) {
        return;
    }
    if (atStart > 0.0 && atEnd > 0.0) {
        span.lo = 1.0;
        span.hi = 0.0;
        return;
    }
    const double crossing = atStart / (atStart - atEnd);
    if (atStart <= 0.0) {
        span.hi = std::min(span.hi, crossing);
    } else {
        span.lo = std::max(span.lo, crossing);
    }
}

// Overlap on one axis is |centerA - centerB| <= halfA + halfB. Both sides
// are linear in t even when the boxes change size, so it is two linear
// inequalities. In doubles these sums of float coordinates are exact at the
// game's scale, so faces that just meet are found to touch.
void keepWhereAxisOverlaps(TimeSpan& span, const ContactBox& a, const ContactBox& b, int axis) {
    const double gapStart = double(a.previous.center[axis]) - double(b.previous.center[axis]);
    const double gapEnd = double(a.current.center[axis]) - double(b.current.center[axis]);
    const double reachStart = double(a.previous.halfSize[axis]) + double(b.previous.halfSize[axis]);
    const double reachEnd = double(a.current.halfSize[axis]) + double(b.current.halfSize[axis]);
    keepWhereNonPositive(span, gapStart - reachStart, gapEnd - reachEnd);
    keepWhereNonPositive(span, -gapStart - reachStart, -gapEnd - reachEnd);
}

bool isFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isFinite(const ContactBox& box) {
    return isFinite(box.previous.center) && isFinite(box.previous.halfSize) &&
           isFinite(box.current.center) && isFinite(box.current.halfSize);
}

ContactPair orderedPair(std::uint64_t a, std::uint64_t b) {
    return a < b ? ContactPair{a, b} : ContactPair{b, a};
}

}  // namespace

bool sweptOverlap(const ContactBox& a, const ContactBox& b) {
    TimeSpan span;
    for (int axis = 0; axis < 3 && !span.empty(); ++axis) {
        keepWhereAxisOverlaps(span, a, b, axis);
    }
    return !span.empty();
}

ContactTracker::SweptBounds ContactTracker::sweptBoundsOf(const ContactBox& box, std::size_t index) {
    const glm::vec3 previousLow = box.previous.center - box.previous.halfSize;
    const glm::vec3 previousHigh = box.previous.center + box.previous.halfSize;
    const glm::vec3 currentLow = box.current.center - box.current.halfSize;
    const glm::vec3 currentHigh = box.current.center + box.current.halfSize;
    return {glm::min(previousLow, currentLow), glm::max(previousHigh, currentHigh), std::uint32_t(index),
            box.hasBody};
}

// The cheap tests before the exact one: a body on one side, and swept bounds
// that meet on the two axes the sweep did not sort on. Evaluated without short
// cuts, since one unpredictable branch costs less than five.
inline bool ContactTracker::mayTouch(const SweptBounds& a, const SweptBounds& b) {
    return (a.hasBody | b.hasBody) & (a.low.y <= b.high.y) & (b.low.y <= a.high.y) & (a.low.z <= b.high.z) &
           (b.low.z <= a.high.z);
}

// Sort-and-sweep on x: after sorting by the low x edge, the partners of a box
// are exactly the boxes after it whose low edge is not past its high edge.
void ContactTracker::findTouchingPairs(std::span<const ContactBox> boxes) {
    sorted_.clear();
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const ContactBox& box = boxes[index];
        // A box with a NaN or infinite coordinate touches nothing, and would
        // break the ordering the sort relies on.
        if (isFinite(box)) {
            sorted_.push_back(sweptBoundsOf(box, index));
        }
    }
    std::sort(sorted_.begin(), sorted_.end(),
              [](const SweptBounds& a, const SweptBounds& b) { return a.low.x < b.low.x; });

    nowTouching_.clear();
    for (auto first = sorted_.begin(); first != sorted_.end(); ++first) {
        for (auto second = std::next(first); second != sorted_.end() && second->low.x <= first->high.x;
             ++second) {
            if (mayTouch(*first, *second)) {
                const ContactBox& a = boxes[first->index];
                const ContactBox& b = boxes[second->index];
                if (sweptOverlap(a, b)) {
                    nowTouching_.push_back(orderedPair(a.id, b.id));
                }
            }
        }
    }
    std::sort(nowTouching_.begin(), nowTouching_.end());
}

std::vector<ContactPair> ContactTracker::step(std::span<const ContactBox> boxes) {
    findTouchingPairs(boxes);
    std::vector<ContactPair> began;
    std::set_difference(nowTouching_.begin(), nowTouching_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(began));
    // Pairs of boxes that did not come this step are simply not in the new
    // set, which is how absent boxes are forgotten.
    touching_.swap(nowTouching_);
    return began;
}

}  // namespace engine
