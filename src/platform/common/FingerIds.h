#pragma once

#include <cstdint>
#include <map>

namespace platform {

/// Maps a host's touch ids (large, arbitrary numbers) to the small ids the
/// game sees: the smallest id no finger holds, as phones number their touches.
class FingerIds {
public:
    /// The small id of `touchId`; a new one when `create` is set and the touch
    /// is not known, else -1 for an unknown touch.
    int index(std::int64_t touchId, bool create);
    /// Frees the touch's small id for the next finger down.
    void release(std::int64_t touchId) { ids_.erase(touchId); }
    void clear() { ids_.clear(); }

private:
    std::map<std::int64_t, int> ids_;
};

}  // namespace platform
