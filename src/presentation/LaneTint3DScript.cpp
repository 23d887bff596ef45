/*
 * Colours an object once, in Start, by the lane its own local depth falls in.
 */
#include "presentation/LaneTint3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "player/Lanes.h"

namespace game {

void LaneTint3DScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, MIDDLE_Z, MATERIAL_NEAR, MATERIAL_MIDDLE, MATERIAL_FAR);
}

void LaneTint3DScript::Start() {
    // The object must already stand at its lane's depth here, since a later move leaves the colour
    // unchanged.
    const int lane = craft::laneOf(gameObject().transform().localPosition.z, MIDDLE_Z);
    const engine::Material& tint = lane > 0 ? MATERIAL_NEAR : lane < 0 ? MATERIAL_FAR : MATERIAL_MIDDLE;
    gameObject().setMaterialInChildren(tint);
}

}  // namespace game
