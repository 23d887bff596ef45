#pragma once

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/NamedComponent.h"

namespace game {

class AdmobScript;

/// The level screen's rewarded-advertisement control: its button can be
/// pressed while a rewarded advertisement is ready and shows it, and its
/// label shows the stored reward count "COIN1UP". It asks for the first
/// rewarded advertisement itself; after that each reward asks for the next.
class RewardButtonScript : public engine::NamedComponent<"RewardButtonScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;

    void OnButtonRewardPressed();

    /// The label's text for a stored count.
    static std::string rewardsText(int coins);

private:
    AdmobScript* admob() const;

    engine::Ref<engine::GameObject> BUTTON_REWARD;
    engine::Ref<engine::GameObject> UI_REWARDS;
};

}  // namespace game
