// The enemy formations of the single-lane spawner: a line across the travel
// at a random place (pattern 1) or a file along the travel on the player's
// line (pattern 2), for each of the four enemy kinds.

#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "spawner/Formation.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace game {

// The shared body of the eight methods below. `Enemy` is the component looked up on each copy, so
// it must match the template passed in; on a mismatch spawnFormation returns before any enemy is
// sent off.
template <class Enemy>
void ObstacleLoop_1_3DScript::formation(const engine::Template& enemyTemplate, int pattern, int intEnemyNumber,
                                        float floatHP, float floatExtraSpeed) {
    // The values are matched by position, so they must follow the member order of Formation.
    const spawn::Formation values{pattern, intEnemyNumber, floatHP, floatExtraSpeed, static_cast<float>(state.E_POS_Z)};
    // Asked only for pattern 2, and once per file: all its enemies share the player's place at
    // launch and do not follow later moves. A file moving horizontally needs a y, any other an x.
    // The depth argument is ignored, as the place does not depend on it.
    spawn::spawnFormation<Enemy>(*this, state, enemyTemplate, values,
                                 [this](float) { return state.MOVE_HORIZONTAL ? getPlayerY() : getPlayerX(); });
}

// Three enemies moving vertically start at x = base, base + E_W and base + 2 * E_W.
void ObstacleLoop_1_3DScript::randomEnemy1Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_1_3DScript>(state.PREFAB_ENEMY_1_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
// In horizontal travel the starts lie one and a half widths apart: with E_W = 2, the enemies wait
// 0, 3 and 6 units behind the first.
void ObstacleLoop_1_3DScript::randomEnemy1Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_1_3DScript>(state.PREFAB_ENEMY_1_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}
// `floatExtraSpeed` multiplies the spawner's own speeds, so 1 leaves them unchanged.
void ObstacleLoop_1_3DScript::randomEnemy2Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_2_3DScript>(state.PREFAB_ENEMY_2_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy2Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_2_3DScript>(state.PREFAB_ENEMY_2_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy3Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_3_3DScript>(state.PREFAB_ENEMY_3_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy3Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_3_3DScript>(state.PREFAB_ENEMY_3_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy4Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_4_3DScript>(state.PREFAB_ENEMY_4_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed);
}
void ObstacleLoop_1_3DScript::randomEnemy4Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed) {
    formation<Enemy_4_3DScript>(state.PREFAB_ENEMY_4_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed);
}

}  // namespace game
