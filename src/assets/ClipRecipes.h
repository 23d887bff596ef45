#pragma once

// Internal: how each named clip is made. The length is fixed up front so
// that it can be told without synthesising.

#include <span>
#include <string_view>

namespace assets::detail {

struct ClipRecipe {
    std::string_view name;
    int sampleCount;
    /// Fills exactly `sampleCount` samples.
    void (*render)(std::span<float> samples);
};

std::span<const ClipRecipe> soundEffectRecipes();
std::span<const ClipRecipe> musicRecipes();

}  // namespace assets::detail
