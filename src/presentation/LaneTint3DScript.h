#pragma once

#include "engine/AssetIds.h"
#include "engine/NamedComponent.h"

namespace game {

/// Gives a copied wall block or enemy the colour of the lane it was placed
/// in, so that three walls seen one behind the other are told apart. It
/// looks once, when the copy starts; the copy's own component may change the
/// material later (a passed wall turns see-through).
class LaneTint3DScript final : public engine::NamedComponent<"LaneTint3DScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;

private:
    float MIDDLE_Z = 0.0f;  // depth of the middle lane
    engine::Material MATERIAL_NEAR;
    engine::Material MATERIAL_MIDDLE;
    engine::Material MATERIAL_FAR;
};

}  // namespace game
