#include "presentation/PlayFeedbackScript.h"

#include "engine/EffectCues.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Player_1_3DScript.h"

namespace game {

void PlayFeedbackScript::describe(engine::Fields& fields) {
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("SCRIPT_PLAYER_1_3D", SCRIPT_PLAYER_1_3D);
    fields.add("CLEAR_LABEL", CLEAR_LABEL);
    fields.add("floatLastHP", floatLastHP);
    fields.add("boolWasStopped", boolWasStopped);
}

void PlayFeedbackScript::Start() {
    if (const Player_1_3DScript* craft = SCRIPT_PLAYER_1_3D.get()) {
        floatLastHP = craft->getHP();
    }
    boolWasStopped = false;
    if (engine::GameObject* label = CLEAR_LABEL.get()) {
        label->setActive(false);
    }
}

void PlayFeedbackScript::post(engine::EffectKind kind) const {
    const Player_1_3DScript* craft = SCRIPT_PLAYER_1_3D.get();
    engine::EffectCue cue;
    cue.kind = kind;
    if (craft != nullptr) {
        const engine::GameObject& object = craft->gameObject();
        cue.position = object.worldPosition();
        if (object.meshRenderer) {
            cue.color = object.meshRenderer->material.color;
            cue.size = object.meshRenderer->size.x * object.worldScale().x;
        }
    }
    world().effects().post(cue);
}

void PlayFeedbackScript::Update() {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    Player_1_3DScript* craft = SCRIPT_PLAYER_1_3D.get();
    if (controller == nullptr || craft == nullptr) {
        return;
    }
    const float hp = craft->getHP();
    const bool stopsNow = controller->STOP && !boolWasStopped;
    if (stopsNow && controller->isOverPending()) {
        post(engine::EffectKind::Loss);
        // The host draws the pieces in its place.
        if (auto& mesh = craft->gameObject().meshRenderer) {
            mesh->enabled = false;
        }
    } else if (stopsNow) {
        post(engine::EffectKind::Clear);
        if (engine::GameObject* label = CLEAR_LABEL.get()) {
            label->setActive(true);
        }
    } else if (!controller->STOP && hp < floatLastHP) {
        post(engine::EffectKind::Hit);
    }
    floatLastHP = hp;
    boolWasStopped = controller->STOP;
}

}  // namespace game
