/*
 * Chooses between two materials every frame by the distance of the controller's PLAYER_Z from
 * LANE_Z; at exactly kHalfLaneSpacing the rail is dim, and without a controller its material is
 * left alone.
 */
#include "presentation/LaneGuide3DScript.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"
#include "player/Lanes.h"

namespace game {

void LaneGuide3DScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_MAIN_GAME, LANE_Z, MATERIAL_LIT, MATERIAL_DIM);
}

void LaneGuide3DScript::Update() {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (controller == nullptr) {
        return;
    }
    const bool craftHere = std::fabs(controller->PLAYER_Z - LANE_Z) < craft::kHalfLaneSpacing;
    gameObject().setMaterialInChildren(craftHere ? MATERIAL_LIT : MATERIAL_DIM);
}

}  // namespace game
