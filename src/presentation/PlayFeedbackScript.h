#pragma once

#include "engine/EffectCues.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace engine {
class GameObject;
}

namespace game {

class MainGameScript;
class Player_1_3DScript;
class Player_2_3DScript;

namespace craft {
class CraftScript;
}

/// Watches the craft and the controller and asks the host for the short
/// effects a player expects: a flash and a burst when the craft loses a hit
/// point, the craft breaking up when the game is lost (its mesh is hidden,
/// the host draws the pieces, and STATUS_LABEL, which then says the game is
/// lost, turns red), a flash, a burst and CLEAR_LABEL when the stage is
/// cleared. The craft is SCRIPT_PLAYER_1_3D or, in the three-lane
/// stages, SCRIPT_PLAYER_2_3D. It only shows; nothing it does changes the game.
class PlayFeedbackScript final : public engine::NamedComponent<"PlayFeedbackScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;

private:
    void post(engine::EffectKind kind) const;
    /// The craft, its object and hit points, whichever kind of craft it is.
    craft::CraftScript* craftScript() const;
    engine::GameObject* craftObject() const;
    float craftHP() const;

    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    engine::Ref<Player_1_3DScript> SCRIPT_PLAYER_1_3D;
    engine::Ref<Player_2_3DScript> SCRIPT_PLAYER_2_3D;
    engine::Ref<engine::GameObject> CLEAR_LABEL;
    engine::Ref<engine::GameObject> STATUS_LABEL;
    float floatLastHP = 0.0f;
    bool boolWasStopped = false;
};

}  // namespace game
