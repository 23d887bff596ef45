/*
 * Writes the prefix and the stored score into the object's text once, at start; an object without
 * a text component is left alone.
 */
#include "presentation/ScoreLabelScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/StoredKeys.h"

namespace game {

void ScoreLabelScript::describe(engine::Fields& fields) { fields.add("PREFIX", PREFIX); }

void ScoreLabelScript::Start() {
    if (!gameObject().text) {
        return;
    }
    gameObject().text->text = PREFIX + std::to_string(world().settings().getInt(keys::kScore, 0));
}

}  // namespace game
