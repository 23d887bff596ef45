#include "sim/SimJson.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/FloatChars.h"

namespace sim {

Json jsonFloat(float value) {
    if (!std::isfinite(value)) {
        return nullptr;
    }
    if (value == 0.0f) {
        return 0.0;  // no "-0.0" in the output
    }
    char buffer[32];
    const auto result = engine::floatToChars(buffer, buffer + sizeof buffer, value);
    // The shortest decimal that names this float, read back as a double, is
    // what the JSON writer then prints unchanged.
    return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

Json jsonVec3(const glm::vec3& value) {
    return Json::array({jsonFloat(value.x), jsonFloat(value.y), jsonFloat(value.z)});
}

Json jsonVec4(const glm::vec4& value) {
    return Json::array({jsonFloat(value.x), jsonFloat(value.y), jsonFloat(value.z), jsonFloat(value.w)});
}

namespace {

float roundedDegrees(float radians) {
    const float degrees = glm::degrees(radians);
    return std::round(degrees * 1000.0f) / 1000.0f;
}

}  // namespace

Json jsonEulerDegrees(const glm::quat& rotation) {
    // Turning z first, then x, then y is the matrix Y * X * Z.
    float aroundY = 0.0f;
    float aroundX = 0.0f;
    float aroundZ = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), aroundY, aroundX, aroundZ);
    return jsonVec3({roundedDegrees(aroundX), roundedDegrees(aroundY), roundedDegrees(aroundZ)});
}

}  // namespace sim
