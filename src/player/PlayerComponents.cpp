#include "engine/ComponentRegistry.h"

#include "player/Bullet3DScript.h"
#include "player/MicrophoneInput.h"
#include "player/Player_1_3DScript.h"
#include "player/Player_2_3DScript.h"
#include "player/SwipeGestureScript.h"

namespace game {

void registerPlayerComponents(engine::ComponentRegistry& registry) {
    registry.add<Bullet3DScript, MicrophoneInput, Player_1_3DScript, Player_2_3DScript, SwipeGestureScript>();
    // The level is shared by the whole program, but a new game starts silent.
    registry.programWide(MicrophoneInput::MICROPHONE_LOUDNESS, 0.0f);
}

}  // namespace game
