#pragma once

#include <cstdint>

#include "engine/World.h"
#include "sim/SimJson.h"

namespace sim {

/// One frame of the trace: the frame, the scene and every active object
/// that has a mesh or a collider, with its name, tag and world position, in
/// creation order.
Json traceLine(const engine::World& world, std::int64_t frame);

}  // namespace sim
