#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/World.h"

namespace game {

/// The stage in play ("Stage", "Stage1" to "Stage10") and the score stored
/// so far; nullopt on the menus. Hosts keep the best run of each stage by it.
std::optional<std::pair<std::string, std::int32_t>> stageScore(const engine::World& world);

}  // namespace game
