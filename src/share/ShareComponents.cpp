/*
 * Makes the screenshot component known to the registry passed in.
 */
#include "engine/ComponentRegistry.h"
#include "share/ScreenCaptureScript.h"

namespace game {

void registerShareComponents(engine::ComponentRegistry& registry) {
    registry.add<ScreenCaptureScript>();
}

}  // namespace game
