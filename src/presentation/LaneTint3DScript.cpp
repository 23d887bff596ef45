#include "presentation/LaneTint3DScript.h"

#include "engine/Fields.h"
#include "engine/GameObject.h"

namespace game {

namespace {
// Half the distance between two lanes: a depth belongs to the nearer lane.
constexpr float kHalfLaneSpacing = 125.0f;
}  // namespace

void LaneTint3DScript::describe(engine::Fields& fields) {
    fields.add("MIDDLE_Z", MIDDLE_Z);
    fields.add("MATERIAL_NEAR", MATERIAL_NEAR);
    fields.add("MATERIAL_MIDDLE", MATERIAL_MIDDLE);
    fields.add("MATERIAL_FAR", MATERIAL_FAR);
}

void LaneTint3DScript::Start() {
    const float z = gameObject().transform().localPosition.z;
    const engine::Material& tint = z > MIDDLE_Z + kHalfLaneSpacing   ? MATERIAL_NEAR
                                   : z < MIDDLE_Z - kHalfLaneSpacing ? MATERIAL_FAR
                                                                     : MATERIAL_MIDDLE;
    gameObject().setMaterialInChildren(tint);
}

}  // namespace game
