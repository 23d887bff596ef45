#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace engine {
class GameObject;
}

namespace game {

/// What the game-over screen says of the run, from the stored scores and
/// unlocks when the scene starts: NEW_BEST_LABEL shows only when the run's
/// score is the hi-score (and not nothing), and STAGE_LABEL names the
/// furthest stage the player has opened. It only shows.
class RunSummaryScript final : public engine::NamedComponent<"RunSummaryScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;

private:
    engine::Ref<engine::GameObject> NEW_BEST_LABEL;
    engine::Ref<engine::GameObject> STAGE_LABEL;
};

}  // namespace game
