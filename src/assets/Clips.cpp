/*
 * Finds a clip's recipe by name and turns it into samples, a length or a yes or no. Recipes come
 * from two tables, searched and listed in the same order, sound effects first. The name list is
 * built once and kept, while makeClip renders afresh on each call.
 */
#include <algorithm>

#include "assets/Assets.h"
#include "assets/ClipRecipes.h"
#include "assets/Synth.h"

namespace assets {

namespace {

using detail::ClipRecipe;

const ClipRecipe* findClip(std::string_view name) {
    for (const auto recipes : {detail::soundEffectRecipes(), detail::musicRecipes()}) {
        const auto found = std::find_if(recipes.begin(), recipes.end(),
                                        [&](const ClipRecipe& recipe) { return recipe.name == name; });
        if (found != recipes.end()) {
            return &*found;
        }
    }
    return nullptr;
}

}  // namespace

const std::vector<std::string>& clipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto recipes : {detail::soundEffectRecipes(), detail::musicRecipes()}) {
            for (const ClipRecipe& recipe : recipes) {
                list.emplace_back(recipe.name);
            }
        }
        return list;
    }();
    return names;
}

bool hasClip(std::string_view name) { return findClip(name) != nullptr; }

SoundData makeClip(std::string_view name) {
    SoundData sound;
    sound.sampleRate = detail::kSampleRate;
    if (const ClipRecipe* recipe = findClip(name)) {
        // The buffer gets its full length before render runs, because render fills the span it is
        // given and cannot lengthen it. An unknown name skips this and returns no samples, with
        // the sample rate still set.
        sound.samples.assign(static_cast<std::size_t>(recipe->sampleCount), 0.0f);
        recipe->render(sound.samples);
    }
    return sound;
}

double clipSeconds(std::string_view name) {
    const ClipRecipe* recipe = findClip(name);
    return recipe != nullptr ? static_cast<double>(recipe->sampleCount) / detail::kSampleRate : 0.0;
}

}  // namespace assets
