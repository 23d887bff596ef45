#include "engine/ComponentRegistry.h"

#include "player/Bullet3DScript.h"
#include "player/MicrophoneInput.h"
#include "player/Player_1_3DScript.h"

namespace game {

void registerPlayerComponents(engine::ComponentRegistry& registry) {
    registry.add<Bullet3DScript>();
    registry.add<MicrophoneInput>();
    registry.add<Player_1_3DScript>();
}

}  // namespace game
