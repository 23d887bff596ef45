/*
 * Linear searches by exact, case-sensitive name over the lists describe() filled; with duplicate
 * names, the one added first wins.
 */
#include "engine/Fields.h"

#include <algorithm>

namespace engine {

const Field* Fields::findField(std::string_view name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const Field& field) { return field.name == name; });
    // Points into fields_, so adding a field later may leave it dangling.
    return found == fields_.end() ? nullptr : &*found;
}

const Handler* Fields::findHandler(std::string_view name) const {
    const auto found =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& handler) { return handler.name == name; });
    return found == handlers_.end() ? nullptr : &*found;
}

}  // namespace engine
