/*
 * Each update moves the component's object to the craft's position, less BEIGHT in depth, and
 * recolours it by the lane that craft::laneOf derives from the craft's depth and MIDDLE_Z.
 */
#include "presentation/LaneMarker3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "flow/MainGameScript.h"
#include "player/Lanes.h"

namespace game {

void LaneMarker3DScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_MAIN_GAME, MIDDLE_Z, BEHIND, MATERIAL_NEAR, MATERIAL_MIDDLE, MATERIAL_FAR);
}

void LaneMarker3DScript::Update() {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (controller == nullptr) {
        return;
    }
    const int lane = craft::laneOf(controller->PLAYER_Z, MIDDLE_Z);
    gameObject().transform().localPosition = {controller->PLAYER_X, controller->PLAYER_Y, controller->PLAYER_Z - BEHIND};
    // A positive lane takes the near material, a negative one the far, and 0 the middle.
    gameObject().setMaterialInChildren(lane > 0 ? MATERIAL_NEAR : lane < 0 ? MATERIAL_FAR : MATERIAL_MIDDLE);
}

}  // namespace game
