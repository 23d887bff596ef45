#pragma once

#include "engine/Fields.h"
#include "engine/NamedComponent.h"

namespace game {

/// Shows the score of the last run on its own text label when the scene
/// starts, so the game-over screen can tell the player how the run went.
class ScoreLabelScript final : public engine::NamedComponent<"ScoreLabelScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;

private:
    std::string PREFIX = "SCORE\n";  // written before the number
};

}  // namespace game
