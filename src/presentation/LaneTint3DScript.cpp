/*
 * Sorts the object's local depth at Start into three bands around MIDDLE_Z and applies that band's
 * material to the object and its children; a depth exactly kHalfLaneSpacing away still counts as
 * the middle.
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
    const float z = gameObject().transform().localPosition.z;
    const float reach = craft::kHalfLaneSpacing;
    const engine::Material& tint = z > MIDDLE_Z + reach   ? MATERIAL_NEAR
                                   : z < MIDDLE_Z - reach ? MATERIAL_FAR
                                                          : MATERIAL_MIDDLE;
    gameObject().setMaterialInChildren(tint);
}

}  // namespace game
