/*
 * Numbers tags in order of first use, then uses those numbers as keys to share filters.
 */
#include "engine/ContactLayers.h"

#include <algorithm>

namespace engine {

std::uint32_t ContactLayers::layerOf(std::string_view tag) {
    const auto found = layers_.find(tag);
    if (found != layers_.end()) {
        return found->second;
    }
    // The size before insertion is the next number: 0, then 1.
    const auto layer = static_cast<std::uint32_t>(layers_.size());
    layers_.emplace(std::string(tag), layer);
    return layer;
}

const ContactFilter& ContactLayers::filterOf(const std::vector<std::string>& tags) {
    std::vector<std::uint32_t> layers;
    layers.reserve(tags.size());
    for (const std::string& tag : tags) {
        layers.push_back(layerOf(tag));
    }
    // Layers {2, 0, 2} become {0, 2}, so order and repeats don't matter, and reaches() can search
    // by halves.
    std::sort(layers.begin(), layers.end());
    layers.erase(std::unique(layers.begin(), layers.end()), layers.end());
    std::unique_ptr<ContactFilter>& filter = filters_[layers];
    if (!filter) {
        filter = std::make_unique<ContactFilter>(ContactFilter{std::move(layers)});
    }
    return *filter;
}

}  // namespace engine
