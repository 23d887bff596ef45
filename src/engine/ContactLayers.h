#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContactTracker.h"

namespace engine {

/// The contact layers of one world, one per tag, and the filters made of
/// colliders' `reactsTo` lists. Filters live as long as this table, and equal
/// lists share one filter.
class ContactLayers {
public:
    /// The layer of objects carrying `tag`, the same for every call.
    std::uint32_t layerOf(std::string_view tag);
    /// The filter reacting to exactly these tags.
    const ContactFilter& filterOf(const std::vector<std::string>& tags);

private:
    std::map<std::string, std::uint32_t, std::less<>> layers_;
    std::map<std::vector<std::uint32_t>, std::unique_ptr<ContactFilter>> filters_;
};

}  // namespace engine
