#pragma once

#include <string>

#include "engine/Fields.h"
#include "engine/NamedComponent.h"

namespace game {

/// On the custom settings screen, says in words what the stored enemy type
/// (1 to 8) sends: how many enemies a group holds, which kind, what that kind
/// does and how much tougher it is. Written into its own text label every
/// frame, so it follows the plus and minus buttons.
class EnemyPatternNoteScript final : public engine::NamedComponent<"EnemyPatternNoteScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override { showPattern(); }
    void Update() override { showPattern(); }

    /// The words for a stored enemy type; any value outside 1 to 8 plays as 1.
    static std::string describePattern(int pattern);

private:
    void showPattern();
};

}  // namespace game
