#include "flow/StageScore.h"

#include "flow/StoredKeys.h"

namespace game {

namespace {

bool isStage(const std::string& scene) {
    if (scene == "Stage") {
        return true;
    }
    for (int intStage = 1; intStage <= keys::kStageCount; ++intStage) {
        if (scene == "Stage" + std::to_string(intStage)) {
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
    return std::pair{scene, world.settings().getInt(keys::kScore, 0)};
}

}  // namespace game
