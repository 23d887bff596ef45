// The enemy formations of the three-lane spawner: the single-lane line at a
// random place (pattern 1) and file along the travel (pattern 2), each at the
// depth of one lane. A file aims at the player only in the lane the player
// rests in; elsewhere, and while the player changes lane, it takes a random line.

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
#include "player/Player_2_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

namespace {

constexpr int kLineAtRandomPlace = 1;

struct Path {
    glm::vec2 start;
    glm::vec2 end;
};

}  // namespace

float ObstacleLoop_2_3DScript::fileLine(float z) {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    if (player != nullptr && player->getZ() == z) {
        return MOVE_HORIZONTAL ? player->getY() : player->getX();
    }
    const MainGameScript& controller = *SCRIPT_MAIN_GAME;
    // A single enemy's range: the file stays on the field across its travel.
    const spawn::LineRange range = MOVE_HORIZONTAL ? spawn::lineRange(E_H, 1, controller.SCREEN_H)
                                                   : spawn::lineRange(E_W, 1, controller.SCREEN_W);
    return static_cast<float>(world().random().range(range.lo, range.hi));
}

template <class Enemy>
void ObstacleLoop_2_3DScript::spawnFormation(const engine::Template& enemyTemplate, int pattern, int intEnemyNumber,
                                             float floatHP, float floatExtraSpeed, float floatExtraZ) {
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
    const float z = static_cast<float>(E_POS_Z) + floatExtraZ;
    const float halfW = motion::halfOf(SCREEN_W);
    const float halfH = motion::halfOf(SCREEN_H);

    float base = 0.0f;
    if (pattern == kLineAtRandomPlace) {
        const spawn::LineRange range = MOVE_HORIZONTAL ? spawn::lineRange(E_H, intEnemyNumber, controller->SCREEN_H)
                                                       : spawn::lineRange(E_W, intEnemyNumber, controller->SCREEN_W);
        base = static_cast<float>(scene.random().range(range.lo, range.hi));
    } else {
        base = fileLine(z);
    }

    for (int i = 0; i < intEnemyNumber; ++i) {
        const float index = static_cast<float>(i);
        Path path;
        if (pattern == kLineAtRandomPlace && MOVE_HORIZONTAL) {
            const float y = base + E_H * index;
            path = {{E_W + halfW, y}, {-halfW - E_W, y}};
        } else if (pattern == kLineAtRandomPlace) {
            const float x = base + E_W * index;
            path = {{x, E_H + halfH}, {x, -halfH - E_H}};
        } else if (MOVE_HORIZONTAL) {
            // One behind the other, one and a half widths apart.
            path = {{E_W + halfW + (E_W + E_W * 0.5f) * index, base}, {-halfW - E_W, base}};
        } else {
            path = {{base, E_H + halfH + E_H * index}, {base, -halfH - E_H}};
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

void ObstacleLoop_2_3DScript::randomEnemy1Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_1_3DScript>(PREFAB_ENEMY_1_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy1Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_1_3DScript>(PREFAB_ENEMY_1_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy2Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_2_3DScript>(PREFAB_ENEMY_2_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy2Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_2_3DScript>(PREFAB_ENEMY_2_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy3Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_3_3DScript>(PREFAB_ENEMY_3_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy3Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_3_3DScript>(PREFAB_ENEMY_3_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy4Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_4_3DScript>(PREFAB_ENEMY_4_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy4Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    spawnFormation<Enemy_4_3DScript>(PREFAB_ENEMY_4_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

}  // namespace game
