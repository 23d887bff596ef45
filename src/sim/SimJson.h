#pragma once

// Numbers as the simulator writes them: a float is written with the fewest
// digits that read back as the same float (0.1, not 0.100000001490116), so
// watch lines and traces stay readable and byte-identical between runs.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace sim {

using Json = nlohmann::ordered_json;

/// The float as a JSON number; null when it is not finite.
Json jsonFloat(float value);
Json jsonVec3(const glm::vec3& value);
Json jsonVec4(const glm::vec4& value);
/// A rotation as Euler degrees [x, y, z] in the engine's order (z, then x,
/// then y), rounded to a thousandth of a degree.
Json jsonEulerDegrees(const glm::quat& rotation);

}  // namespace sim
