/*
 * Reads the stored score, hi-score and stage unlocks once in Start and sets two optional labels
 * from them.
 */
#include "presentation/RunSummaryScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "campaign/Stages.h"
#include "flow/StoredKeys.h"

namespace game {

void RunSummaryScript::describe(engine::Fields& fields) { GAPWING_FIELDS(fields, NEW_BEST_LABEL, STAGE_LABEL); }

void RunSummaryScript::Start() {
    const engine::SettingsStore& settings = world().settings();
    const int score = settings.getInt(keys::kScore, 0);
    const int hiScore = settings.getInt(keys::kHiScore, 0);
    if (engine::GameObject* label = NEW_BEST_LABEL.get()) {
        // The run raises the hi-score as it scores, so a best run ends level with it.
        label->setActive(score > 0 && score >= hiScore);
    }
    // Stays 1 if no stage reads as open. The loop does not stop at a gap, so stages 1, 2 and 4
    // open give 4.
    int furthest = 1;
    for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
        // A stage with no stored entry falls back to its own default.
        if (settings.getInt(keys::unlockStage(stage), keys::unlockStageDefault(stage)) == keys::kSwitchOn) {
            furthest = stage;
        }
    }
    if (engine::GameObject* label = STAGE_LABEL.get(); label != nullptr && label->text) {
        label->text->text = "STAGE REACHED: " + std::to_string(furthest);
    }
}

}  // namespace game
