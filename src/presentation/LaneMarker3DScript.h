#pragma once

#include "engine/AssetIds.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class MainGameScript;

/// A glowing plate just behind the craft in the colour of the craft's lane
/// (the colour that lane's walls take), so the lane the craft is in, and the
/// walls that stand in it, read at a glance. It follows the craft, and takes
/// the nearer lane's colour while a lane change is under way. It only shows.
class LaneMarker3DScript final : public engine::NamedComponent<"LaneMarker3DScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Update() override;

private:
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    float MIDDLE_Z = 0.0f;  // depth of the middle lane
    float BEHIND = 40.0f;   // how far behind the craft the plate lies
    engine::Material MATERIAL_NEAR;
    engine::Material MATERIAL_MIDDLE;
    engine::Material MATERIAL_FAR;
};

}  // namespace game
