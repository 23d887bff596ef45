/*
 * Looks the touch up in the map and, when asked to create, scans upwards from 0 for a free id:
 * with 0 and 2 held, the next finger gets 1.
 */
#include "platform/common/FingerIds.h"

#include <algorithm>

namespace platform {

int FingerIds::index(std::int64_t touchId, bool create) {
    if (const auto found = ids_.find(touchId); found != ids_.end()) {
        return found->second;
    }
    if (!create) {
        return -1;
    }
    int id = 0;
    while (std::any_of(ids_.begin(), ids_.end(), [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    ids_.emplace(touchId, id);
    return id;
}

}  // namespace platform
