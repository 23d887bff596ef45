#pragma once

// The enemy formations both spawners launch: a line across the travel at a
// random place (pattern 1) or a file along the travel (pattern 2), at one
// depth. Where a file goes is the spawner's own rule.

#include <vector>

#include <glm/vec2.hpp>

#include "actors/ActorMotion.h"
#include "actors/EnemyCatalogue.h"
#include "actors/EnemyScript.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "spawner/SpawnRules.h"
#include "spawner/SpawnerState.h"

namespace game::spawn {

inline constexpr int kLineAtRandomPlace = 1;
inline constexpr int kFileAlongTravel = 2;

/// What a formation is: which pattern, how many, their hit points, speed
/// factor and depth.
struct Formation {
    int pattern = kLineAtRandomPlace;
    int intEnemyNumber = 0;
    float floatHP = 0.0f;
    float floatExtraSpeed = 0.0f;
    float z = 0.0f;
};

/// Makes the enemies of `kind` from `enemyTemplate` (all or none: a copy
/// without the kind's component stops it) and sends them on their way.
/// `fileLine(z)` gives a pattern 2 file's place across the travel; it is
/// asked after the copies are made, as a line's random place is.
template <class FileLine>
void spawnFormation(engine::Component& self, const SpawnerState& spawner, const enemy::EnemyKind& kind,
                    const engine::Template& enemyTemplate, const Formation& formation, FileLine&& fileLine) {
    const MainGameScript* controller = spawner.SCRIPT_MAIN_GAME.get();
    if (!enemyTemplate || controller == nullptr) {
        return;
    }
    engine::World& scene = self.world();
    const int count = formation.intEnemyNumber;
    std::vector<engine::GameObject*> copies;
    std::vector<enemy::EnemyScript*> enemies;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& copy = scene.instantiate(enemyTemplate);
        copies.push_back(&copy);
        enemies.push_back(dynamic_cast<enemy::EnemyScript*>(copy.getComponent(kind.component)));
    }
    for (const enemy::EnemyScript* enemy : enemies) {
        if (enemy == nullptr) {
            return;
        }
    }

    const bool horizontal = spawner.MOVE_HORIZONTAL;
    const float eW = spawner.E_W;
    const float eH = spawner.E_H;
    const float speedX = spawner.floatSpeedX * formation.floatExtraSpeed;
    const float speedY = spawner.floatSpeedY * formation.floatExtraSpeed;
    const float halfW = motion::halfOf(spawner.SCREEN_W);
    const float halfH = motion::halfOf(spawner.SCREEN_H);
    const bool line = formation.pattern == kLineAtRandomPlace;

    float base = 0.0f;
    if (line) {
        const LineRange range =
            horizontal ? lineRange(eH, count, controller->SCREEN_H) : lineRange(eW, count, controller->SCREEN_W);
        base = static_cast<float>(scene.random().range(range.lo, range.hi));
    } else {
        base = fileLine(formation.z);
    }

    for (int i = 0; i < count; ++i) {
        const float index = static_cast<float>(i);
        glm::vec2 start;
        glm::vec2 end;
        if (line && horizontal) {
            const float y = base + eH * index;
            start = {eW + halfW, y};
            end = {-halfW - eW, y};
        } else if (line) {
            const float x = base + eW * index;
            start = {x, eH + halfH};
            end = {x, -halfH - eH};
        } else if (horizontal) {
            // One behind the other, one and a half widths apart.
            start = {eW + halfW + (eW + eW * 0.5f) * index, base};
            end = {-halfW - eW, base};
        } else {
            start = {base, eH + halfH + eH * index};
            end = {base, -halfH - eH};
        }
        enemies[i]->spawnEnemy({.floatX1 = start.x,
                                .floatX2 = end.x,
                                .floatY1 = start.y,
                                .floatY2 = end.y,
                                .floatPosZ = formation.z,
                                .floatSpeedX = speedX,
                                .floatSpeedY = speedY,
                                .floatEnemyHP = formation.floatHP},
                               spawner.SCRIPT_MAIN_GAME);
        adopt(self, *copies[i]);
    }
}

}  // namespace game::spawn
