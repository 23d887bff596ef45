#include "engine/ComponentRegistry.h"
#include "presentation/Character3DScript.h"
#include "presentation/EnemyPatternNoteScript.h"
#include "presentation/FlyInHintScript.h"
#include "presentation/LaneGuide3DScript.h"
#include "presentation/LaneTint3DScript.h"
#include "presentation/MicrophoneNoticeScript.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/PauseOverlayScript.h"
#include "presentation/PlayFeedbackScript.h"
#include "presentation/SceneLoop3DScript.h"
#include "presentation/ScoreLabelScript.h"
#include "presentation/SoundPlayerScript.h"
#include "presentation/StoredSwitchLabelScript.h"

namespace game {

void registerPresentationComponents(engine::ComponentRegistry& registry) {
    registry.add<MusicPlayerScript>();
    registry.add<SoundPlayerScript>();
    registry.add<SceneLoop3DScript>();
    registry.add<Character3DScript>();
    registry.add<ScoreLabelScript>();
    registry.add<FlyInHintScript>();
    registry.add<PauseOverlayScript>();
    registry.add<StoredSwitchLabelScript>();
    registry.add<MicrophoneNoticeScript>();
    registry.add<EnemyPatternNoteScript>();
    registry.add<LaneGuide3DScript>();
    registry.add<LaneTint3DScript>();
    registry.add<PlayFeedbackScript>();
}

}  // namespace game
