/*
 * Makes the presentation components known to the engine's registry through one call, which takes
 * the sixteen types as template arguments. The caller owns the registry; nothing is kept here.
 */
#include "engine/ComponentRegistry.h"
#include "presentation/Character3DScript.h"
#include "presentation/EnemyPatternNoteScript.h"
#include "presentation/FlyInHintScript.h"
#include "presentation/LaneGuide3DScript.h"
#include "presentation/LaneMarker3DScript.h"
#include "presentation/LaneTint3DScript.h"
#include "presentation/LockedStageNoteScript.h"
#include "presentation/MicrophoneNoticeScript.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/PauseOverlayScript.h"
#include "presentation/PlayFeedbackScript.h"
#include "presentation/RunSummaryScript.h"
#include "presentation/SceneLoop3DScript.h"
#include "presentation/ScoreLabelScript.h"
#include "presentation/SoundPlayerScript.h"
#include "presentation/StoredSwitchLabelScript.h"

namespace game {

// A new component needs both its header above and a place in this list, because including the
// header alone does not add the type to the registry.
void registerPresentationComponents(engine::ComponentRegistry& registry) {
    registry.add<MusicPlayerScript, SoundPlayerScript, SceneLoop3DScript, Character3DScript, ScoreLabelScript,
                 FlyInHintScript, PauseOverlayScript, StoredSwitchLabelScript, MicrophoneNoticeScript,
                 EnemyPatternNoteScript, LaneGuide3DScript, LaneTint3DScript, PlayFeedbackScript, RunSummaryScript,
                 LockedStageNoteScript, LaneMarker3DScript>();
}

}  // namespace game
