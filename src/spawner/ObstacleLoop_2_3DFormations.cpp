// The enemy formations of the three-lane spawner: the single-lane line at a
// random place (pattern 1) and file along the travel (pattern 2), each at the
// depth of one lane. A file aims at the player only in the lane the player
// rests in; elsewhere, and while the player changes lane, it takes a random line.

#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Player_2_3DScript.h"
#include "spawner/Formation.h"
#include "spawner/ObstacleLoop_2_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

// Gives the place across the travel for one file, as one of two results: the player's own
// coordinate, or a draw within the field. No player at all counts the same as a player in another
// lane. The random branch reads the field size from the controller, so state.SCRIPT_MAIN_GAME must
// be set before a file is made.
float ObstacleLoop_2_3DScript::fileLine(float z) {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    // The depths are compared as exact floats, with no tolerance. A player part way between two
    // lanes therefore matches neither of them, which is what sends the file to a random line
    // during a lane change.
    if (player != nullptr && player->getZ() == z) {
        // Only the coordinate across the travel matters: y when things move sideways, x when they
        // fall.
        return state.MOVE_HORIZONTAL ? player->getY() : player->getX();
    }
    const MainGameScript& controller = *state.SCRIPT_MAIN_GAME;
    // A single enemy's range: the file stays on the field across its travel.
    const spawn::LineRange range = state.MOVE_HORIZONTAL ? spawn::lineRange(state.E_H, 1, controller.SCREEN_H)
                                                         : spawn::lineRange(state.E_W, 1, controller.SCREEN_W);
    // The upper end is not drawn itself. With a size of 64 on a field of 720 the range is -328 to
    // 328, so the file lands on a whole number from -328 to 327.
    return static_cast<float>(world().random().range(range.lo, range.hi));
}

// Shared body of the eight operations below, which differ only in enemy type, template and pattern
// number.
template <class Enemy>
void ObstacleLoop_2_3DScript::formation(const engine::Template& enemyTemplate, int pattern, int intEnemyNumber,
                                        float floatHP, float floatExtraSpeed, float floatExtraZ) {
    // The offset becomes an absolute depth here, because fileLine compares its argument with the
    // player's absolute depth.
    const float z = static_cast<float>(state.E_POS_Z) + floatExtraZ;
    // The line is handed over as a callback, not as a value, so the player's position is read, or
    // the random number drawn, only when the formation asks for it.
    spawn::spawnFormation<Enemy>(*this, state, enemyTemplate, {pattern, intEnemyNumber, floatHP, floatExtraSpeed, z},
                                 [this](float lane) { return fileLine(lane); });
}

void ObstacleLoop_2_3DScript::randomEnemy1Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    // The type argument and the template must name the same kind; the other values pass through
    // unchanged.
    formation<Enemy_1_3DScript>(state.PREFAB_ENEMY_1_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy1Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    // Same kind as above, but pattern 2 makes it a file.
    formation<Enemy_1_3DScript>(state.PREFAB_ENEMY_1_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy2Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    formation<Enemy_2_3DScript>(state.PREFAB_ENEMY_2_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy2Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    formation<Enemy_2_3DScript>(state.PREFAB_ENEMY_2_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy3Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    formation<Enemy_3_3DScript>(state.PREFAB_ENEMY_3_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy3Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    formation<Enemy_3_3DScript>(state.PREFAB_ENEMY_3_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy4Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    formation<Enemy_4_3DScript>(state.PREFAB_ENEMY_4_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}
void ObstacleLoop_2_3DScript::randomEnemy4Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                             float floatExtraZ) {
    formation<Enemy_4_3DScript>(state.PREFAB_ENEMY_4_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

}  // namespace game
