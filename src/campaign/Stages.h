#pragma once

#include <string>

// The numbered stages of the campaign. The game's code and its assets (the
// faces of the stage buttons) both follow this count, so that a new stage is
// one number here and its scene files.
namespace campaign {

/// Stages 1 to kStageCount, the scenes "Stage1" to "Stage<kStageCount>".
inline constexpr int kStageCount = 10;

/// The scene of stage N: "Stage1", "Stage2", ...
inline std::string stageSceneName(int intStage) {
    return "Stage" + std::to_string(intStage);
}

/// How a craft's NEXT_SCENE names stage N: "STAGE1", "STAGE2", ...
inline std::string stageTag(int intStage) {
    return "STAGE" + std::to_string(intStage);
}

}  // namespace campaign
