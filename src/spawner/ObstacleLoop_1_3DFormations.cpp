// The enemy formations of the single-lane spawner: a line across the travel
// at a random place (pattern 1) or a file along the travel on the player's
// line (pattern 2), for each of the four enemy kinds.

#include <vector>

#include <glm/vec2.hpp>

#include "actors/ActorMotion.h"
#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "spawner/ObstacleLoop_1_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

namespace {

constexpr int kLineAtRandomPlace = 1;

using spawn::lineRange;
using spawn::LineRange;

}  // namespace

template <class Enemy>
void ObstacleLoop_1_3DScript::spawnFormation(const engine::Template& enemyTemplate, int pattern, int intEnemyNumber,
                                             float floatHP, float floatExtraSpeed) {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (!enemyTemplate || controller == nullptr) {
        return;
    }
    engine::World& scene = world();
    std::vector<engine::GameObject*> copies;
    std::vector<Enemy*> enemies;
    for (int i = 0; i < intEnemyNumber; ++i) {
        engine::GameObject& copy = scene.instantiate(enemyTemplate);
        copies.push_back(&copy);
        enemies.push_back(copy.getComponent<Enemy>());
    }
    for (const Enemy* enemy : enemies) {
        if (enemy == nullptr) {
            return;
        }
    }

    const float speedX = floatSpeedX * floatExtraSpeed;
    const float speedY = floatSpeedY * floatExtraSpeed;
    const float z = static_cast<float>(E_POS_Z);
    const float halfW = motion::halfOf(SCREEN_W);
    const float halfH = motion::halfOf(SCREEN_H);

    float base = 0.0f;
    if (pattern == kLineAtRandomPlace) {
        const LineRange range = MOVE_HORIZONTAL ? lineRange(E_H, intEnemyNumber, controller->SCREEN_H)
                                                : lineRange(E_W, intEnemyNumber, controller->SCREEN_W);
        base = static_cast<float>(scene.random().range(range.lo, range.hi));
    }
    const float playerX = getPlayerX();
    const float playerY = getPlayerY();

    for (int i = 0; i < intEnemyNumber; ++i) {
        const float index = static_cast<float>(i);
        Path path;
        if (pattern == kLineAtRandomPlace && MOVE_HORIZONTAL) {
            const float y = base + E_H * index;
            path = {.start = {E_W + halfW, y}, .end = {-halfW - E_W, y}};
        } else if (pattern == kLineAtRandomPlace) {
            const float x = base + E_W * index;
            path = {.start = {x, E_H + halfH}, .end = {x, -halfH - E_H}};
        } else if (MOVE_HORIZONTAL) {
            // One behind the other, one and a half widths apart.
            path = {.start = {E_W + halfW + (E_W + E_W * 0.5f) * index, playerY}, .end = {-halfW - E_W, playerY}};
        } else {
            path = {.start = {playerX, E_H + halfH + E_H * index}, .end = {playerX, -halfH - E_H}};
        }
        enemies[i]->spawnEnemy({.floatX1 = path.start.x,
                                .floatX2 = path.end.x,
                                .floatY1 = path.start.y,
                                .floatY2 = path.end.y,
                                .floatPosZ = z,
                                .floatSpeedX = speedX,
                                .floatSpeedY = speedY,
                                .floatEnemyHP = floatHP},
                               SCRIPT_MAIN_GAME);
        adopt(*copies[i]);
    }
}

void ObstacleLoop_1_3DScript::randomEnemy1Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_1_3DScript>(PREFAB_ENEMY_1_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy1Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_1_3DScript>(PREFAB_ENEMY_1_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy2Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_2_3DScript>(PREFAB_ENEMY_2_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy2Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_2_3DScript>(PREFAB_ENEMY_2_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy3Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_3_3DScript>(PREFAB_ENEMY_3_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy3Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_3_3DScript>(PREFAB_ENEMY_3_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy4Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_4_3DScript>(PREFAB_ENEMY_4_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy4Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    spawnFormation<Enemy_4_3DScript>(PREFAB_ENEMY_4_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}

}  // namespace game
