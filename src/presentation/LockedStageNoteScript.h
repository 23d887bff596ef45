#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/Fields.h"
#include "engine/NamedComponent.h"

namespace game {

/// The stage panel's note. A tap on a locked stage makes it say what opens
/// that stage ("CLEAR STAGE 3 FIRST" for stage 4) for SHOW_FRAMES frames;
/// then it has its own words back. It only shows.
class LockedStageNoteScript final : public engine::NamedComponent<"LockedStageNoteScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;
    /// A locked stage button of stage `intIndex` was tapped.
    void OnLockedStagePressed(int intIndex);

    /// What the note says of locked stage `stage`.
    static std::string lockedText(int stage);

private:
    int SHOW_FRAMES = 120;
    int intFramesLeft = 0;
    std::string stringOwnText;
    glm::vec4 ownColor{1.0f};
};

}  // namespace game
