#include "presentation/LaneGuide3DScript.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"

namespace game {

namespace {
// Half the distance between two lanes: the craft belongs to the nearer lane.
constexpr float kHalfLaneSpacing = 125.0f;
}  // namespace

void LaneGuide3DScript::describe(engine::Fields& fields) {
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("LANE_Z", LANE_Z);
    fields.add("MATERIAL_LIT", MATERIAL_LIT);
    fields.add("MATERIAL_DIM", MATERIAL_DIM);
}

void LaneGuide3DScript::Update() {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (controller == nullptr) {
        return;
    }
    const bool craftHere = std::fabs(controller->PLAYER_Z - LANE_Z) < kHalfLaneSpacing;
    gameObject().setMaterialInChildren(craftHere ? MATERIAL_LIT : MATERIAL_DIM);
}

}  // namespace game
