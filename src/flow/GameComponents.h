#pragma once

#include "engine/ComponentRegistry.h"

namespace game {

/// Registers every component type of the game, so scene files can name them.
void registerGameComponents(engine::ComponentRegistry& registry);

}  // namespace game
