#pragma once

#include <glm/vec3.hpp>

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace engine {
class GameObject;
}

namespace game {

class MainGameScript;

/// Scrolls the background endlessly: two copies of a scenery tile move at
/// the stored "CUSTOM_SPEED" and jump back once the offset reaches one tile
/// length. Frozen while play is stopped or paused.
class SceneLoop3DScript : public engine::NamedComponent<"SceneLoop3DScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Start() override;
    void Update() override;

private:
    bool isFrozen() const;
    void place(const engine::Ref<engine::GameObject>& tile, const glm::vec3& position);

    float W = 512.0f;
    float H = 512.0f;
    float SPEED_X = 5.0f;  // only its sign matters: the X scroll runs when > 0
    float SPEED_Y = 5.0f;  // the same for the Y scroll
    engine::Ref<engine::GameObject> SCENE_LOOP_3D_1;
    engine::Ref<engine::GameObject> SCENE_LOOP_3D_2;
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    float floatMoveX = 0.0f;
    float floatMoveY = 0.0f;
    float floatSpeedX = 0.0f;
    float floatSpeedY = 0.0f;
    glm::vec3 vec3Origin{0.0f};
};

}  // namespace game
