/*
 * Pairs the active scene with its stored score for a host, once the scene's name has matched a
 * stage name; other scenes give nothing.
 */
#include "flow/StageScore.h"

#include "campaign/Stages.h"
#include "flow/StoredKeys.h"

namespace game {

namespace {

bool isStage(const std::string& scene) {
    if (scene == "Stage") {
        return true;
    }
    for (int intStage = 1; intStage <= campaign::kStageCount; ++intStage) {
        if (scene == campaign::stageSceneName(intStage)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::pair<std::string, std::int32_t>> stageScore(const engine::World& world) {
    const std::string& scene = world.activeSceneName();
    if (!isStage(scene)) {
        return std::nullopt;
    }
    // The score is read with a default of 0.
    return std::pair{scene, world.settings().getInt(keys::kScore, 0)};
}

}  // namespace game
