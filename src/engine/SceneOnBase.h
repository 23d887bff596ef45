#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The objects of a scene written on a base scene: the base's "objects"
/// (already read and checked) with the scene's "change" and "insert" applied.
/// `scene` is the scene's document; `file` and `baseName` go into the message
/// of the LoadError thrown for a change that does not fit the base.
nlohmann::json objectsOnBase(nlohmann::json baseObjects, const nlohmann::json& scene, const std::string& file,
                             std::string_view baseName);

}  // namespace engine
