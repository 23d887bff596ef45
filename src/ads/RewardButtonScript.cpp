/*
 * Mirrors the advertising component's state onto a button and a label at every update, and
 * forwards presses to it. That component is looked up afresh each time; without one the button is
 * simply not interactable.
 */
#include "ads/RewardButtonScript.h"

#include <string>

#include "ads/AdmobScript.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"

namespace game {

void RewardButtonScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, BUTTON_REWARD, UI_REWARDS);
    fields.handler("OnButtonRewardPressed", *this, &RewardButtonScript::OnButtonRewardPressed);
}

std::string RewardButtonScript::rewardsText(int coins) { return "REWARDS " + std::to_string(coins); }

void RewardButtonScript::Start() {
    // Nothing else asks for the first rewarded advertisement.
    if (AdmobScript* ads = admob(); ads != nullptr && !ads->HasReward()) {
        ads->RequestRewardedAd();
    }
    // Sets button and label at once, without waiting for the first regular update.
    Update();
}

void RewardButtonScript::Update() {
    // The reference may be unset, or its object may have no button part; either way this half is
    // skipped and the label is still updated.
    if (engine::GameObject* button = BUTTON_REWARD.get(); button != nullptr && button->button) {
        const AdmobScript* ads = admob();
        button->button->interactable = ads != nullptr && ads->HasReward();
    }
    if (engine::GameObject* label = UI_REWARDS.get(); label != nullptr && label->text) {
        label->text->text = rewardsText(world().settings().getInt(keys::kCoin1Up, 0));
    }
}

void RewardButtonScript::OnButtonRewardPressed() {
    if (AdmobScript* ads = admob()) {
        // GetReward() checks readiness again, so a press that comes too late does nothing.
        ads->GetReward();
    }
}

AdmobScript* RewardButtonScript::admob() const { return world().findComponent<AdmobScript>(); }

}  // namespace game
