#include "spawner/ObstacleLoop_1_3DScript.h"

#include <glm/vec3.hpp>

#include "actors/ActorMotion.h"
#include "actors/Obstacle_1_3DScript.h"
#include "actors/Point_1_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Player_1_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

namespace {

// Distance from the previous wall that a new wall must keep, per orientation.
constexpr float kHorizontalWindowMin = 128.0f;
constexpr float kVerticalWindowMin = 192.0f;
constexpr float kWindowMax = 256.0f;

}  // namespace

void ObstacleLoop_1_3DScript::describe(engine::Fields& fields) {
    state.describe(fields);
    fields.add("SCRIPT_PLAYER_1_3D", SCRIPT_PLAYER_1_3D);
}

void ObstacleLoop_1_3DScript::setActive(bool boolValue) { state.boolIsActive = boolValue; }

void ObstacleLoop_1_3DScript::setSpawnObstacle(bool boolValue) { state.boolIsSpawnObstacle = boolValue; }

bool ObstacleLoop_1_3DScript::isPause() const { return spawn::isPause(state); }

float ObstacleLoop_1_3DScript::getPlayerX() const {
    const Player_1_3DScript* player = SCRIPT_PLAYER_1_3D.get();
    return player == nullptr ? 0.0f : player->getX();
}

float ObstacleLoop_1_3DScript::getPlayerY() const {
    const Player_1_3DScript* player = SCRIPT_PLAYER_1_3D.get();
    return player == nullptr ? 0.0f : player->getY();
}

void ObstacleLoop_1_3DScript::Start() { spawn::start(*this, state); }

void ObstacleLoop_1_3DScript::Update() {
    switch (spawn::nextLaunch(*this, state)) {
        case spawn::Launch::Wall:
            makeWall();
            break;
        case spawn::Launch::EnemyGroup:
            makeEnemyGroup();
            break;
        case spawn::Launch::Nothing:
            break;
    }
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
    if (state.MOVE_HORIZONTAL) {
        makeHorizontalWall(*blockA, *blockB, *point);
    } else {
        makeVerticalWall(*blockA, *blockB, *point);
    }
}

void ObstacleLoop_1_3DScript::makeHorizontalWall(Obstacle_1_3DScript& blockA, Obstacle_1_3DScript& blockB,
                                                 Point_1_3DScript& point) {
    const bool hasPreviousWall = state.floatPreviousX != -1.0f || state.floatPreviousY != -1.0f;
    const float y = drawWallPosition(state.MIN_RANDOM_O_Y, state.MAX_RANDOM_O_Y, hasPreviousWall, state.floatPreviousY,
                                     kHorizontalWindowMin, kWindowMax);
    const float xStart = state.O_W + motion::halfOf(state.SCREEN_W);
    const float xEnd = -motion::halfOf(state.SCREEN_W) - state.O_W;
    state.floatPreviousX = xStart;
    state.floatPreviousY = y;

    const float gap = static_cast<float>(state.OBSTACLE_GAP);
    const float yB = y - gap - state.O_H;
    blockA.spawnObstacle(wallPiece({.start = {xStart, y}, .end = {xEnd, y}}), true, this);
    blockB.spawnObstacle(wallPiece({.start = {xStart, yB}, .end = {xEnd, yB}}), false, this);
    // The next wall comes once the base block reaches the middle of the field.
    blockA.setSpawnXYZ(0.0f, 0.0f, 0.0f);
    blockB.setSpawnXYZ(0.0f, 0.0f, 0.0f);
    spawn::adopt(*this, blockA.gameObject());
    spawn::adopt(*this, blockB.gameObject());

    const float yP = y - gap * 0.5f - state.O_H * 0.5f;
    point.spawnPoint(wallPiece({.start = {xStart, yP}, .end = {xEnd, yP}}), this);
    spawn::adopt(*this, point.gameObject());
}

void ObstacleLoop_1_3DScript::makeVerticalWall(Obstacle_1_3DScript& blockA, Obstacle_1_3DScript& blockB,
                                               Point_1_3DScript& point) {
    const bool hasPreviousWall = state.floatPreviousX != -1.0f || state.floatPreviousY != -1.0f;
    const float x = drawWallPosition(state.MIN_RANDOM_O_X, state.MAX_RANDOM_O_X, hasPreviousWall, state.floatPreviousX,
                                     kVerticalWindowMin, kWindowMax);
    const float yStart = state.O_H + motion::halfOf(state.SCREEN_H);
    const float yEnd = -motion::halfOf(state.SCREEN_H) - state.O_H;
    state.floatPreviousX = x;
    state.floatPreviousY = yStart;

    const float gap = static_cast<float>(state.OBSTACLE_GAP);
    const float xB = x + gap + state.O_W;
    blockA.spawnObstacle(wallPiece({.start = {x, yStart}, .end = {x, yEnd}}), true, this);
    blockB.spawnObstacle(wallPiece({.start = {xB, yStart}, .end = {xB, yEnd}}), false, this);
    // On a portrait field the release line sits as far above the middle as
    // the field is taller than wide, halved.
    const float releaseY = static_cast<float>((state.SCREEN_H - state.SCREEN_W) / 2);
    blockA.setSpawnXYZ(0.0f, releaseY, 0.0f);
    blockB.setSpawnXYZ(0.0f, releaseY, 0.0f);
    spawn::adopt(*this, blockA.gameObject());
    spawn::adopt(*this, blockB.gameObject());

    const float xP = x + gap * 0.5f + state.O_W * 0.5f;
    point.spawnPoint(wallPiece({.start = {xP, yStart}, .end = {xP, yEnd}}), this);
    spawn::adopt(*this, point.gameObject());
}

float ObstacleLoop_1_3DScript::drawWallPosition(int minInclusive, int maxExclusive, bool hasPreviousWall,
                                                float previous, float windowMin, float windowMax) {
    return spawn::drawWallPosition(world().random(), minInclusive, maxExclusive, hasPreviousWall, previous, windowMin,
                                   windowMax);
}

wall::SpawnValues ObstacleLoop_1_3DScript::wallPiece(const Path& path) const {
    return {.floatX1 = path.start.x,
            .floatX2 = path.end.x,
            .floatY1 = path.start.y,
            .floatY2 = path.end.y,
            .floatPosZ = static_cast<float>(state.O_POS_Z),
            .floatSpeedX = state.floatSpeedX,
            .floatSpeedY = state.floatSpeedY,
            .floatRepeatValue = state.OBSTACLE_REPEAT,
            .floatRepeatSpeedValue = state.OBSTACLE_REPEAT_SPEED,
            .boolMoveHorizontalValue = state.MOVE_HORIZONTAL};
}

void ObstacleLoop_1_3DScript::makeEnemyGroup() {
    using Operation = void (ObstacleLoop_1_3DScript::*)(int, float, float);
    // By enemy kind: pattern 1, then pattern 2.
    static constexpr Operation kFormations[4][2] = {
        {&ObstacleLoop_1_3DScript::randomEnemy1Pattern1WithNumber,
         &ObstacleLoop_1_3DScript::randomEnemy1Pattern2WithNumber},
        {&ObstacleLoop_1_3DScript::randomEnemy2Pattern1WithNumber,
         &ObstacleLoop_1_3DScript::randomEnemy2Pattern2WithNumber},
        {&ObstacleLoop_1_3DScript::randomEnemy3Pattern1WithNumber,
         &ObstacleLoop_1_3DScript::randomEnemy3Pattern2WithNumber},
        {&ObstacleLoop_1_3DScript::randomEnemy4Pattern1WithNumber,
         &ObstacleLoop_1_3DScript::randomEnemy4Pattern2WithNumber},
    };
    const spawn::EnemyGroup group = spawn::nextEnemyGroup(*this, state);
    const bool lineAtRandomPlace = world().random().range(0, 2) == 0;
    const Operation operation = kFormations[spawn::kindIndex(group.kind)][lineAtRandomPlace ? 0 : 1];
    (this->*operation)(group.enemies, group.hitPoints, spawn::kEnemyExtraSpeed);
}

}  // namespace game
