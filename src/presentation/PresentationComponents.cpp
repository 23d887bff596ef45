#include "engine/ComponentRegistry.h"
#include "presentation/Character3DScript.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/SceneLoop3DScript.h"
#include "presentation/ScoreLabelScript.h"
#include "presentation/SoundPlayerScript.h"

namespace game {

void registerPresentationComponents(engine::ComponentRegistry& registry) {
    registry.add<MusicPlayerScript>();
    registry.add<SoundPlayerScript>();
    registry.add<SceneLoop3DScript>();
    registry.add<Character3DScript>();
    registry.add<ScoreLabelScript>();
}

}  // namespace game
