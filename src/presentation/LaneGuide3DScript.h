#pragma once

#include "engine/AssetIds.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class MainGameScript;

/// A rail that marks one lane of a three-lane stage. It lights up while the
/// craft is in its lane (or nearer to it than to any other during a lane
/// change), so the craft's lane reads at a glance.
class LaneGuide3DScript final : public engine::NamedComponent<"LaneGuide3DScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Update() override;

private:
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    float LANE_Z = 0.0f;
    engine::Material MATERIAL_LIT;
    engine::Material MATERIAL_DIM;
};

}  // namespace game
