/*
 * Compares the controller's STOP flag and the craft's hit points with the values kept from the
 * previous update, and turns the changes into effect cues and label changes. Start takes the first
 * reading, and Update posts at most one cue a frame, then stores the new values for the next
 * comparison.
 */
#include "presentation/PlayFeedbackScript.h"

#include "engine/EffectCues.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Player_1_3DScript.h"
#include "player/Player_2_3DScript.h"

namespace game {

namespace {

// A loss reads as one: the hit points' green gives way to red.
constexpr glm::vec4 kLossColor{1.0f, 0.3f, 0.25f, 1.0f};

}  // namespace

void PlayFeedbackScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_MAIN_GAME, SCRIPT_PLAYER_1_3D, SCRIPT_PLAYER_2_3D, CLEAR_LABEL, STATUS_LABEL,
        floatLastHP, boolWasStopped);
}

// The first craft reference wins if both resolve; null means that neither does.
craft::CraftScript* PlayFeedbackScript::craftScript() const {
    if (Player_1_3DScript* craft = SCRIPT_PLAYER_1_3D.get()) {
        return craft;
    }
    return SCRIPT_PLAYER_2_3D.get();
}

engine::GameObject* PlayFeedbackScript::craftObject() const {
    craft::CraftScript* craft = craftScript();
    return craft != nullptr ? &craft->gameObject() : nullptr;
}

float PlayFeedbackScript::craftHP() const {
    const craft::CraftScript* craft = craftScript();
    return craft != nullptr ? craft->getHP() : 0.0f;
}

void PlayFeedbackScript::Start() {
    floatLastHP = craftHP();
    boolWasStopped = false;
    if (engine::GameObject* label = CLEAR_LABEL.get()) {
        label->setActive(false);
    }
}

// Without a craft the cue carries only its kind. With a mesh, its size is the mesh width times the
// world scale, so 40 at scale 2 gives 80.
void PlayFeedbackScript::post(engine::EffectKind kind) const {
    engine::EffectCue cue;
    cue.kind = kind;
    if (engine::GameObject* object = craftObject()) {
        cue.subject = engine::Ref<engine::GameObject>(object);
        cue.position = object->worldPosition();
        if (object->meshRenderer) {
            cue.color = object->meshRenderer->material.color;
            cue.size = object->meshRenderer->size.x * object->worldScale().x;
        }
    }
    world().effects().post(cue);
}

void PlayFeedbackScript::Update() {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    engine::GameObject* craft = craftObject();
    if (controller == nullptr || craft == nullptr) {
        return;
    }
    const float hp = craftHP();
    // True only on the frame STOP turns on, so a stop that lasts posts one cue.
    const bool stopsNow = controller->STOP && !boolWasStopped;
    // Tested before the hit case, so a final blow shows as a loss and not also as a hit.
    if (stopsNow && controller->isOverPending()) {
        post(engine::EffectKind::Loss);
        // The host draws the pieces in its place.
        if (auto& mesh = craft->meshRenderer) {
            mesh->enabled = false;
        }
        if (engine::GameObject* label = STATUS_LABEL.get(); label != nullptr && label->text) {
            label->text->color = kLossColor;
        }
    } else if (stopsNow) {
        post(engine::EffectKind::Clear);
        if (engine::GameObject* label = CLEAR_LABEL.get()) {
            label->setActive(true);
        }
    } else if (!controller->STOP && hp < floatLastHP) {
        // A fall from 3 to 1 within one frame still posts a single hit.
        post(engine::EffectKind::Hit);
    }
    // Stored on rises too, so the next loss is measured from the new value.
    floatLastHP = hp;
    boolWasStopped = controller->STOP;
}

}  // namespace game
