#pragma once

#include <string_view>

#include "engine/AssetIds.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class MainGameScript;

/// A rail that marks one lane of a three-lane stage. It lights up while the
/// craft is in its lane (or nearer to it than to any other during a lane
/// change), so the craft's lane reads at a glance.
class LaneGuide3DScript final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LaneGuide3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    void Update() override;

private:
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    float LANE_Z = 0.0f;
    engine::Material MATERIAL_LIT;
    engine::Material MATERIAL_DIM;
};

}  // namespace game
