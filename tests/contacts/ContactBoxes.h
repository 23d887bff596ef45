#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/ContactTracker.h"

namespace contacts_test {

// Cubes of side 32 (half 16), the size of a block in the field.
inline constexpr float kHalf = 16.0f;

inline engine::ContactBox moving(std::uint64_t id, glm::vec3 from, glm::vec3 to, float half = kHalf,
                                 bool hasBody = true) {
    engine::ContactBox box;
    box.id = id;
    box.previous = {from, glm::vec3(half)};
    box.current = {to, glm::vec3(half)};
    box.hasBody = hasBody;
    return box;
}

inline engine::ContactBox resting(std::uint64_t id, glm::vec3 at, float half = kHalf, bool hasBody = true) {
    return moving(id, at, at, half, hasBody);
}

// Sizes change along with the move.
inline engine::ContactBox morphing(std::uint64_t id, glm::vec3 from, float halfFrom, glm::vec3 to, float halfTo,
                                   bool hasBody = true) {
    engine::ContactBox box = moving(id, from, to, halfFrom, hasBody);
    box.current.halfSize = glm::vec3(halfTo);
    return box;
}

}  // namespace contacts_test
