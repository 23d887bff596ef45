/*
 * Swaps a label's text and colour for a refusal when a locked stage is pressed, and counts frames
 * in Update until the saved originals go back.
 */
#include "presentation/LockedStageNoteScript.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace game {

namespace {

// Warm, as a refusal reads, against the panel's pale blue notes.
constexpr glm::vec4 kLockedColor{1.0f, 0.55f, 0.35f, 1.0f};

}  // namespace

void LockedStageNoteScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SHOW_FRAMES, intFramesLeft);
    fields.handler("OnLockedStagePressed", *this, &LockedStageNoteScript::OnLockedStagePressed);
}

std::string LockedStageNoteScript::lockedText(int stage) {
    // Stage 4 names stage 3; the lower bound makes stage 1 or less name stage 1.
    return "CLEAR STAGE " + std::to_string(std::max(stage - 1, 1)) + " FIRST";
}

void LockedStageNoteScript::Start() {
    if (gameObject().text) {
        stringOwnText = gameObject().text->text;
        ownColor = gameObject().text->color;
    }
}

void LockedStageNoteScript::OnLockedStagePressed(int intIndex) {
    if (!gameObject().text) {
        return;
    }
    gameObject().text->text = lockedText(intIndex);
    gameObject().text->color = kLockedColor;
    // Another tap restarts the full count.
    intFramesLeft = SHOW_FRAMES;
}

void LockedStageNoteScript::Update() {
    // The count drops only while positive, so the restore below runs once, on the step from 1 to
    // 0.
    if (intFramesLeft <= 0 || --intFramesLeft > 0 || !gameObject().text) {
        return;
    }
    gameObject().text->text = stringOwnText;
    gameObject().text->color = ownColor;
}

}  // namespace game
