#include "presentation/StoredSwitchLabelScript.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void StoredSwitchLabelScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, KEY, TEXT_ON, TEXT_OFF);
}

void StoredSwitchLabelScript::showSwitch() {
    if (!gameObject().text || KEY.empty()) {
        return;
    }
    // Like the switches themselves, any value but 1 counts as off.
    const bool on = world().settings().getInt(KEY, 0) == 1;
    gameObject().text->text = on ? TEXT_ON : TEXT_OFF;
}

}  // namespace game
