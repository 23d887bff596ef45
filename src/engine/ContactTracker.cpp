#include "engine/ContactTracker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>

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

// x - x is 0 for every finite x and NaN for an infinity or a NaN, so the sum
// of twelve such differences is 0 exactly when every coordinate is finite:
// one test instead of twelve, with the additions side by side.
bool isFinite(const ContactBox& box) {
    const glm::vec3 zeros = ((box.previous.center - box.previous.center) + (box.previous.halfSize - box.previous.halfSize)) +
                            ((box.current.center - box.current.center) + (box.current.halfSize - box.current.halfSize));
    return (zeros.x + zeros.y) + zeros.z == 0.0f;
}

ContactPair orderedPair(std::uint64_t a, std::uint64_t b) {
    return a < b ? ContactPair{a, b} : ContactPair{b, a};
}

// The axis along which the boxes' centres spread most, where a sweep finds
// the fewest boxes side by side.
int widestAxis(const glm::dvec3& sum, const glm::dvec3& squares, std::size_t count) {
    const double n = double(std::max<std::size_t>(count, 1));
    const glm::dvec3 spread = squares / n - (sum / n) * (sum / n);
    if (spread.y > spread.x && spread.y >= spread.z) {
        return 1;
    }
    return spread.z > spread.x && spread.z > spread.y ? 2 : 0;
}

// Turns coordinates so that `axis` comes first.
glm::vec3 turned(const glm::vec3& v, int axis) {
    switch (axis) {
        case 1: return {v.y, v.z, v.x};
        case 2: return {v.z, v.x, v.y};
        default: return v;
    }
}

// Sort-and-sweep of two lists sorted by their low x edge: every pair of an
// `a` and a `b` whose x extents overlap is visited once, as visit(a, b).
// The one of the two with the lower edge comes first and finds the other
// among those after it whose low edge is not past its own high edge.
template <class Bounds, class Visit>
void sweepTwoLists(std::span<const Bounds> a, std::span<const Bounds> b, Visit&& visit) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].low.x <= b[j].low.x) {
            for (std::size_t k = j; k < b.size() && b[k].low.x <= a[i].high.x; ++k) {
                visit(a[i], b[k]);
            }
            ++i;
        } else {
            for (std::size_t k = i; k < a.size() && a[k].low.x <= b[j].high.x; ++k) {
                visit(a[k], b[j]);
            }
            ++j;
        }
    }
}

// The same within one list: every pair once.
template <class Bounds, class Visit>
void sweepOneList(std::span<const Bounds> list, Visit&& visit) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t k = i + 1; k < list.size() && list[k].low.x <= list[i].high.x; ++k) {
            visit(list[i], list[k]);
        }
    }
}

// Overlap on the two axes the sweep did not sort on. Evaluated without short
// cuts, since one unpredictable branch costs less than four.
template <class Bounds>
inline bool overlapAcross(const Bounds& a, const Bounds& b) {
    return (a.low.y <= b.high.y) & (b.low.y <= a.high.y) & (a.low.z <= b.high.z) & (b.low.z <= a.high.z);
}


bool reaches(const ContactFilter* filter, std::uint32_t layer) { return filter == nullptr || filter->reaches(layer); }

// A pair is looked at when one side reacts to the other's layer and one side
// has a body.
bool pairMatters(const ContactBox& a, const ContactBox& b) {
    return (a.hasBody || b.hasBody) && (reaches(a.reactsTo, b.layer) || reaches(b.reactsTo, a.layer));
}

}  // namespace

bool ContactFilter::reaches(std::uint32_t layer) const {
    return std::binary_search(layers.begin(), layers.end(), layer);
}

bool sweptOverlap(const ContactBox& a, const ContactBox& b) {
    TimeSpan span;
    for (int axis = 0; axis < 3 && !span.empty(); ++axis) {
        keepWhereAxisOverlaps(span, a, b, axis);
    }
    return !span.empty();
}

std::span<const ContactBegin> ContactTracker::findBegins(std::span<const ContactBox> boxes) {
    began_.clear();
    // The pairs found do not depend on the order they are tried in, so a few
    // boxes are simply tried pair by pair, which costs less than sorting them.
    if (boxes.size() <= kFewBoxes) {
        tryEveryPair(boxes);
    } else {
        collect(boxes);
        for (std::size_t first = 0; first < layers_.size(); ++first) {
            for (std::size_t second = first; second < layers_.size(); ++second) {
                if (anyPairTaken(layers_[first], layers_[second])) {
                    sweepLayers(layers_[first], layers_[second], boxes);
                }
            }
        }
    }
    touching_.endStep();
    std::sort(began_.begin(), began_.end(),
              [](const ContactBegin& a, const ContactBegin& b) { return a.ids < b.ids; });
    return began_;
}

std::vector<ContactPair> ContactTracker::step(std::span<const ContactBox> boxes) {
    std::vector<ContactPair> pairs;
    for (const ContactBegin& begin : findBegins(boxes)) {
        pairs.push_back(begin.ids);
    }
    return pairs;
}

// Swept bounds of every box that can touch anything, sorted by layer and
// along the axis the sweep follows, and which pairs of groups matter.
void ContactTracker::collect(std::span<const ContactBox> boxes) {
    gatherBounds(boxes);
    seen_.clear();
    glm::dvec3 sum(0.0);
    glm::dvec3 squares(0.0);
    for (SweptBounds& bounds : bounds_) {
        const ContactBox& box = boxes[bounds.index];
        bounds.group = groupOf(box);
        const glm::dvec3 center(box.current.center);
        sum += center;
        squares += center * center;
    }
    const int axis = widestAxis(sum, squares, bounds_.size());
    if (axis != 0) {
        for (SweptBounds& bounds : bounds_) {
            bounds.low = turned(bounds.low, axis);
            bounds.high = turned(bounds.high, axis);
        }
    }
    // The groups seldom change from one step to the next: their order and
    // pairs are worked out again only when they do.
    if (!sameGroupsAsLastStep()) {
        orderGroupsByLayer();
        decidePairs();
        rememberGroups();
    }
    for (SweptBounds& bounds : bounds_) {
        bounds.group = rank_[bounds.group];
    }
    sortByLayer();
}

// The swept bounds of every box that can touch anything, in the boxes' order.
// A box with a NaN or infinite coordinate touches nothing, and would break
// the ordering the sort relies on.
void ContactTracker::gatherBounds(std::span<const ContactBox> boxes) {
    bounds_.resize(boxes.size());
    std::size_t count = 0;
    for (std::uint32_t index = 0; index < boxes.size(); ++index) {
        const ContactBox& box = boxes[index];
        if (!isFinite(box)) {
            continue;
        }
        SweptBounds& bounds = bounds_[count++];
        bounds.low = glm::min(box.previous.center - box.previous.halfSize, box.current.center - box.current.halfSize);
        bounds.high = glm::max(box.previous.center + box.previous.halfSize, box.current.center + box.current.halfSize);
        bounds.index = index;
    }
    bounds_.resize(count);
}

// The same pairs as the sweep finds: swept bounds that meet on every axis, of
// boxes whose layers and bodies make the pair matter. Boxes with a body come
// first, so that pairs with none are never looked at; the bounds are tried
// before the layers, since nearly every pair is apart.
void ContactTracker::tryEveryPair(std::span<const ContactBox> boxes) {
    gatherBounds(boxes);
    const auto withBodies = std::partition(bounds_.begin(), bounds_.end(),
                                           [boxes](const SweptBounds& bounds) { return boxes[bounds.index].hasBody; });
    const SweptBounds* const all = bounds_.data();
    const std::size_t count = bounds_.size();
    const auto bodies = static_cast<std::size_t>(withBodies - bounds_.begin());
    for (std::size_t i = 0; i < bodies; ++i) {
        const SweptBounds& a = all[i];
        for (std::size_t j = i + 1; j < count; ++j) {
            const SweptBounds& b = all[j];
            // Most pairs are apart: one axis is tested first, which drops
            // them at once, and the other two together.
            if ((a.low.x <= b.high.x) && (b.low.x <= a.high.x) && overlapAcross(a, b) &&
                pairMatters(boxes[a.index], boxes[b.index])) {
                noteIfTouching(a, b, boxes);
            }
        }
    }
}

bool ContactTracker::sameGroupsAsLastStep() const {
    if (seen_.size() != lastSeen_.size()) {
        return false;
    }
    for (std::size_t index = 0; index < seen_.size(); ++index) {
        const Group& now = seen_[index];
        const Group& before = lastSeen_[index];
        // A filter is read during its step only: the same address may hold
        // other layers now.
        if (now.layer != before.layer || now.hasBody != before.hasBody || now.reactsTo != before.reactsTo ||
            (now.reactsTo != nullptr && now.reactsTo->layers != lastFilterLayers_[index])) {
            return false;
        }
    }
    return true;
}

void ContactTracker::rememberGroups() {
    lastSeen_ = seen_;
    lastFilterLayers_.resize(seen_.size());
    for (std::size_t index = 0; index < seen_.size(); ++index) {
        const ContactFilter* filter = seen_[index].reactsTo;
        lastFilterLayers_[index] = filter != nullptr ? filter->layers : std::vector<std::uint32_t>{};
    }
}

std::uint32_t ContactTracker::groupOf(const ContactBox& box) {
    // Boxes of a kind tend to come together, so the last group found is
    // tried first.
    const auto matches = [&box](const Group& group) {
        return group.layer == box.layer && group.reactsTo == box.reactsTo && group.hasBody == box.hasBody;
    };
    if (lastGroup_ < seen_.size() && matches(seen_[lastGroup_])) {
        return lastGroup_;
    }
    const auto found = std::find_if(seen_.begin(), seen_.end(), matches);
    lastGroup_ = std::uint32_t(found - seen_.begin());
    if (found == seen_.end()) {
        seen_.push_back(Group{box.layer, box.reactsTo, box.hasBody});
    }
    return lastGroup_;
}

// Numbers the groups seen in layer order, so that a layer's groups stand
// together, and makes the layers.
void ContactTracker::orderGroupsByLayer() {
    std::vector<std::uint32_t>& order = scratchOrder_;
    order.resize(seen_.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::uint32_t a, std::uint32_t b) { return seen_[a].layer < seen_[b].layer; });
    rank_.resize(seen_.size());
    groups_.resize(seen_.size());
    layers_.clear();
    for (std::uint32_t position = 0; position < order.size(); ++position) {
        Group group = seen_[order[position]];
        if (layers_.empty() || layers_.back().layer != group.layer) {
            layers_.push_back(Layer{group.layer, 0, 0, position, position});
        }
        ++layers_.back().endGroup;
        group.layerSlot = std::uint32_t(layers_.size() - 1);
        rank_[order[position]] = position;
        groups_[position] = group;
    }
}

// Puts each layer's boxes together (a counting sort, keeping their order),
// then sorts each layer along the sweep. The sort moves small (start, place)
// keys and the bounds are gathered once after; it compares the same values
// in the same order as sorting the bounds themselves, so ties come out alike.
void ContactTracker::sortByLayer() {
    static_assert(std::is_trivially_copyable_v<SweptBounds> && std::is_trivially_copyable_v<SweepKey>,
                  "both sorts must take the same path for ties to come out alike");
    for (Layer& layer : layers_) {
        layer.begin = 0;
        layer.end = 0;
    }
    for (const SweptBounds& bounds : bounds_) {
        ++layers_[groups_[bounds.group].layerSlot].end;
    }
    std::size_t start = 0;
    for (Layer& layer : layers_) {
        layer.begin = start;
        start += layer.end;
        layer.end = layer.begin;
    }
    keys_.resize(bounds_.size());
    for (std::uint32_t place = 0; place < bounds_.size(); ++place) {
        const SweptBounds& bounds = bounds_[place];
        keys_[layers_[groups_[bounds.group].layerSlot].end++] = SweepKey{bounds.low.x, place};
    }
    for (const Layer& layer : layers_) {
        std::sort(keys_.begin() + std::ptrdiff_t(layer.begin), keys_.begin() + std::ptrdiff_t(layer.end),
                  [](const SweepKey& a, const SweepKey& b) { return a.start < b.start; });
    }
    sorted_.resize(bounds_.size());
    for (std::size_t position = 0; position < keys_.size(); ++position) {
        sorted_[position] = bounds_[keys_[position].place];
    }
}

// A pair of boxes is looked at when one side reacts to the other's layer and
// one side has a body; the same for all boxes of two groups.
void ContactTracker::decidePairs() {
    const std::size_t count = groups_.size();
    taken_.assign(count * count, 0);
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < count; ++b) {
            const Group& first = groups_[a];
            const Group& second = groups_[b];
            taken_[a * count + b] = (first.hasBody || second.hasBody) &&
                                    (first.reaches(second.layer) || second.reaches(first.layer));
        }
    }
}

bool ContactTracker::anyPairTaken(const Layer& a, const Layer& b) const {
    const std::size_t count = groups_.size();
    for (std::size_t first = a.firstGroup; first < a.endGroup; ++first) {
        for (std::size_t second = b.firstGroup; second < b.endGroup; ++second) {
            if (taken_[first * count + second]) {
                return true;
            }
        }
    }
    return false;
}

void ContactTracker::sweepLayers(const Layer& a, const Layer& b, std::span<const ContactBox> boxes) {
    const std::size_t count = groups_.size();
    const auto visit = [&](const SweptBounds& first, const SweptBounds& second) {
        // Both tests run: the int keeps clang from taking the & for a mistaken &&.
        if ((taken_[first.group * count + second.group] != 0) & static_cast<int>(overlapAcross(first, second))) {
            noteIfTouching(first, second, boxes);
        }
    };
    const std::span<const SweptBounds> firstBoxes(sorted_.data() + a.begin, a.end - a.begin);
    if (&a == &b) {
        sweepOneList(firstBoxes, visit);
    } else {
        sweepTwoLists(firstBoxes, std::span<const SweptBounds>(sorted_.data() + b.begin, b.end - b.begin), visit);
    }
}

void ContactTracker::noteIfTouching(const SweptBounds& a, const SweptBounds& b, std::span<const ContactBox> boxes) {
    const ContactBox& first = boxes[a.index];
    const ContactBox& second = boxes[b.index];
    if (!sweptOverlap(first, second)) {
        return;
    }
    const ContactPair pair = orderedPair(first.id, second.id);
    if (touching_.noteTouching(pair)) {
        const bool inOrder = first.id < second.id;
        began_.push_back(ContactBegin{pair, inOrder ? a.index : b.index, inOrder ? b.index : a.index});
    }
}

}  // namespace engine
