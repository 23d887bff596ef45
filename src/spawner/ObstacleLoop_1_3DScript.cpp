#include "spawner/ObstacleLoop_1_3DScript.h"

#include "actors/Obstacle_1_3DScript.h"
#include "actors/Point_1_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "player/Player_1_3DScript.h"

namespace game {

namespace {

// Distance from the previous wall that a new wall must keep at least, per orientation.
constexpr float kHorizontalWindowMin = 128.0f;
constexpr float kVerticalWindowMin = 192.0f;

}  // namespace

void ObstacleLoop_1_3DScript::describeOwn(engine::Fields& fields) { GAPWING_FIELDS(fields, SCRIPT_PLAYER_1_3D); }

glm::vec2 ObstacleLoop_1_3DScript::playerPosition() const {
    const Player_1_3DScript* player = SCRIPT_PLAYER_1_3D.get();
    return player == nullptr ? glm::vec2(0.0f) : glm::vec2(player->getX(), player->getY());
}

float ObstacleLoop_1_3DScript::fileLine(float) { return state.MOVE_HORIZONTAL ? getPlayerY() : getPlayerX(); }

// One formation per group, at the enemies' depth.
std::span<const float> ObstacleLoop_1_3DScript::formationDepths() const {
    static constexpr float kOneDepth[] = {0.0f};
    return kOneDepth;
}

void ObstacleLoop_1_3DScript::makeWall() {
    if (!state.PREFAB_OBSTACLE_3D || !state.PREFAB_POINT_3D) {
        return;
    }
    engine::World& scene = world();
    auto* blockA = scene.instantiate(state.PREFAB_OBSTACLE_3D).getComponent<Obstacle_1_3DScript>();
    auto* blockB = scene.instantiate(state.PREFAB_OBSTACLE_3D).getComponent<Obstacle_1_3DScript>();
    auto* point = scene.instantiate(state.PREFAB_POINT_3D).getComponent<Point_1_3DScript>();
    if (blockA == nullptr || blockB == nullptr || point == nullptr) {
        return;
    }

    const float windowMin = state.MOVE_HORIZONTAL ? kHorizontalWindowMin : kVerticalWindowMin;
    const WallPlaces wall =
        placeWall(hasRememberedWall(), {.windowMin = windowMin, .staggerBack = 0.0f, .closed = false});
    rememberWall(wall);

    const float z = static_cast<float>(state.O_POS_Z);
    const float swing = state.OBSTACLE_REPEAT;
    const float swingSpeed = state.OBSTACLE_REPEAT_SPEED;
    blockA->spawnObstacle(wallPiece(wall, wall.across, z, swing, swingSpeed), true, this);
    blockB->spawnObstacle(wallPiece(wall, wall.acrossB, z, swing, swingSpeed), false, this);
    // The next wall comes once the base block reaches the middle of the
    // field; on a portrait field with walls falling from the top, the release
    // line sits as far above the middle as the field is taller than wide, halved.
    const float releaseY = state.MOVE_HORIZONTAL ? 0.0f : static_cast<float>((state.SCREEN_H - state.SCREEN_W) / 2);
    blockA->setSpawnXYZ(0.0f, releaseY, 0.0f);
    blockB->setSpawnXYZ(0.0f, releaseY, 0.0f);
    spawn::adopt(*this, blockA->gameObject());
    spawn::adopt(*this, blockB->gameObject());

    point->spawnPoint(wallPiece(wall, wall.acrossPoint, z, swing, swingSpeed), this);
    spawn::adopt(*this, point->gameObject());
}

}  // namespace game
