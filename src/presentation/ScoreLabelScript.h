#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace game {

/// Shows the score of the last run on its own text label when the scene
/// starts, so the game-over screen can tell the player how the run went.
class ScoreLabelScript final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ScoreLabelScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    void Start() override;

private:
    std::string PREFIX = "SCORE\n";  // written before the number
};

}  // namespace game
