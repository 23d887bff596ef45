#include "presentation/SceneLoop3DScript.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"

namespace game {

void SceneLoop3DScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, W, H, SPEED_X, SPEED_Y, SCENE_LOOP_3D_1, SCENE_LOOP_3D_2, SCRIPT_MAIN_GAME, floatMoveX,
        floatMoveY, floatSpeedX, floatSpeedY);
    // vec3Origin is not listed: fields have no 3-vector type.
}

void SceneLoop3DScript::Start() {
    floatMoveX = 0.0f;
    floatMoveY = 0.0f;
    const engine::SettingsStore& settings = world().settings();
    floatSpeedX = static_cast<float>(settings.getInt(keys::kCustomSpeed, 5));
    floatSpeedY = static_cast<float>(settings.getInt(keys::kCustomSpeed, 5));
    if (const engine::GameObject* firstTile = SCENE_LOOP_3D_1.get()) {
        vec3Origin = firstTile->transform().localPosition;
    }
}

void SceneLoop3DScript::Update() {
    if (isFrozen()) {
        return;
    }
    glm::vec3 origin = vec3Origin;
    if (SPEED_X > 0.0f) {
        floatMoveX += floatSpeedX;
        // A jump back to 0, not a subtraction of W: the tiles snap back.
        if (floatMoveX >= W) {
            floatMoveX = 0.0f;
        }
        origin.x -= floatMoveX;
        place(SCENE_LOOP_3D_1, origin);
        place(SCENE_LOOP_3D_2, {origin.x + W, origin.y, origin.z});
    }
    if (SPEED_Y > 0.0f) {
        floatMoveY += floatSpeedY;
        if (floatMoveY >= H) {
            floatMoveY = 0.0f;
        }
        // Placed again after the X scroll, so with both running the second
        // tile ends up above the first.
        place(SCENE_LOOP_3D_1, {origin.x, origin.y - floatMoveY, origin.z});
        place(SCENE_LOOP_3D_2, {origin.x, origin.y - floatMoveY + H, origin.z});
    }
}

bool SceneLoop3DScript::isFrozen() const {
    const MainGameScript* mainGame = SCRIPT_MAIN_GAME.get();
    return mainGame == nullptr || mainGame->STOP || mainGame->PAUSE;
}

void SceneLoop3DScript::place(const engine::Ref<engine::GameObject>& tile, const glm::vec3& position) {
    if (engine::GameObject* object = tile.get()) {
        object->transform().localPosition = position;
    }
}

}  // namespace game
