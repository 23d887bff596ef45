/*
 * Runs the part of wave spawning that does not depend on the number of lanes. Each Update asks the
 * schedule for the next launch and makes a wall, an enemy group or nothing. For a wall, the
 * derived makeWall calls placeWall to draw a place, rememberWall to store it for the next draw,
 * and wallPiece to turn it into spawn values. For a group, one kind and one pattern are chosen,
 * then repeated at each depth the derived class lists. Both paths share `state`, which also holds
 * the flags set from outside and the previous wall's place.
 */
#include "spawner/SpawnerScript.h"

#include "actors/ActorMotion.h"
#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "engine/World.h"
#include "spawner/Formation.h"
#include "spawner/SpawnRules.h"

namespace game::spawn {

namespace {

// The most a wall may lie from the previous one across the travel.
constexpr float kWallWindowMax = 256.0f;

}  // namespace

// This is final, so a derived spawner can add fields through describeOwn but cannot drop the
// shared ones.
void SpawnerScript::describe(engine::Fields& fields) {
    state.describe(fields);
    describeOwn(fields);
}

void SpawnerScript::setActive(bool boolValue) { state.boolIsActive = boolValue; }

// Only stores the flag: the wall itself is made in a later step, from Update, not inside the
// block's call.
void SpawnerScript::setSpawnObstacle(bool boolValue) { state.boolIsSpawnObstacle = boolValue; }

// The namespace must be spelled out, since a plain isPause would find this member and hide the
// free function.
bool SpawnerScript::isPause() const { return spawn::isPause(state); }

// The position is asked for anew on each call, and a result of 0 does not tell a missing player
// from one standing at 0.
float SpawnerScript::getPlayerX() const { return playerPosition().x; }

float SpawnerScript::getPlayerY() const { return playerPosition().y; }

void SpawnerScript::Start() { start(*this, state); }

// At most one launch happens per call, so a wall and an enemy group never start in the same frame.
void SpawnerScript::Update() {
    switch (nextLaunch(*this, state)) {
        case Launch::Wall:
            makeWall();
            break;
        case Launch::EnemyGroup:
            makeEnemyGroup();
            break;
        case Launch::Nothing:
            break;
    }
}

// Sideways example: with a field width of 1280, O_W 100, O_H 400, a gap of 200 and a drawn place
// of 300, the wall travels from 740 to -740. Block B sits at 300 - 200 - 400 = -300 and the point
// at 300 - 100 - 200 = 0, midway between the blocks.
SpawnerScript::WallPlaces SpawnerScript::placeWall(bool hasPreviousWall, const WallShape& shape) {
    const float gap = static_cast<float>(state.OBSTACLE_GAP);
    if (state.MOVE_HORIZONTAL) {
        // The window is measured on y alone, the axis across a sideways travel.
        const float across = drawWallPosition(world().random(), state.MIN_RANDOM_O_Y, state.MAX_RANDOM_O_Y,
                                              hasPreviousWall, state.floatPreviousY, shape.windowMin, kWallWindowMax);
        // Both ends lie one block width beyond the screen edge. The stagger moves only the start,
        // so staggered walls still share one end.
        return {.start = state.O_W + motion::halfOf(state.SCREEN_W) + shape.staggerBack,
                .end = -motion::halfOf(state.SCREEN_W) - state.O_W,
                .across = across,
                .acrossB = shape.closed ? across - state.O_H : across - gap - state.O_H,
                .acrossPoint = across - gap * 0.5f - state.O_H * 0.5f};
    }
    const float across = drawWallPosition(world().random(), state.MIN_RANDOM_O_X, state.MAX_RANDOM_O_X,
                                          hasPreviousWall, state.floatPreviousX, shape.windowMin, kWallWindowMax);
    // Here block B and the point lie on the plus side of block A, where the sideways layout puts
    // them on the minus side. With a place of -200, O_W 300 and a gap of 200, B goes to 300 and
    // the point to 50.
    return {.start = state.O_H + motion::halfOf(state.SCREEN_H) + shape.staggerBack,
            .end = -motion::halfOf(state.SCREEN_H) - state.O_H,
            .across = across,
            .acrossB = shape.closed ? across + state.O_W : across + gap + state.O_W,
            .acrossPoint = across + gap * 0.5f + state.O_W * 0.5f};
}

// Both coordinates are stored although the next draw reads only the one across the travel;
// hasRememberedWall needs the pair.
void SpawnerScript::rememberWall(const WallPlaces& wall) {
    state.floatPreviousX = state.MOVE_HORIZONTAL ? wall.start : wall.across;
    state.floatPreviousY = state.MOVE_HORIZONTAL ? wall.across : wall.start;
}

bool SpawnerScript::hasRememberedWall() const {
    // One coordinate other than -1 is enough. A wall drawn at exactly -1 across the travel still
    // counts, because its start along the travel differs from -1.
    return state.floatPreviousX != -1.0f || state.floatPreviousY != -1.0f;
}

wall::SpawnValues SpawnerScript::wallPiece(const WallPlaces& wall, float across, float z, float swing,
                                           float swingSpeed) const {
    // `across` is the same at both ends, so the path is a straight line; the swing is passed on
    // separately.
    const glm::vec2 from = state.MOVE_HORIZONTAL ? glm::vec2(wall.start, across) : glm::vec2(across, wall.start);
    const glm::vec2 to = state.MOVE_HORIZONTAL ? glm::vec2(wall.end, across) : glm::vec2(across, wall.end);
    return {.floatX1 = from.x,
            .floatX2 = to.x,
            .floatY1 = from.y,
            .floatY2 = to.y,
            .floatPosZ = z,
            .floatSpeedX = state.floatSpeedX,
            .floatSpeedY = state.floatSpeedY,
            .floatRepeatValue = swing,
            .floatRepeatSpeedValue = swingSpeed,
            .boolMoveHorizontalValue = state.MOVE_HORIZONTAL};
}

// The template can be defined here, away from its declaration, because the eight operations that
// use it are in this same file.
template <class Enemy>
void SpawnerScript::formation(const engine::Template& enemyTemplate, int pattern, int intEnemyNumber, float floatHP,
                              float floatExtraSpeed, float floatExtraZ) {
    const float z = static_cast<float>(state.E_POS_Z) + floatExtraZ;
    // fileLine is virtual, so the callback reaches the derived spawner's own rule for placing a
    // file.
    spawnFormation<Enemy>(*this, state, enemyTemplate, {pattern, intEnemyNumber, floatHP, floatExtraSpeed, z},
                          [this](float lane) { return fileLine(lane); });
}

// The eight operations keep one parameter list so that makeEnemyGroup can hold them in a single
// table of member pointers.
void SpawnerScript::randomEnemy1Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_1_3DScript>(state.PREFAB_ENEMY_1_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

void SpawnerScript::randomEnemy1Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_1_3DScript>(state.PREFAB_ENEMY_1_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

void SpawnerScript::randomEnemy2Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_2_3DScript>(state.PREFAB_ENEMY_2_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

void SpawnerScript::randomEnemy2Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_2_3DScript>(state.PREFAB_ENEMY_2_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

void SpawnerScript::randomEnemy3Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_3_3DScript>(state.PREFAB_ENEMY_3_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

void SpawnerScript::randomEnemy3Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_3_3DScript>(state.PREFAB_ENEMY_3_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

void SpawnerScript::randomEnemy4Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_4_3DScript>(state.PREFAB_ENEMY_4_3D, 1, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

void SpawnerScript::randomEnemy4Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed,
                                                   float floatExtraZ) {
    formation<Enemy_4_3DScript>(state.PREFAB_ENEMY_4_3D, 2, intEnemyNumber, floatHP, floatExtraSpeed, floatExtraZ);
}

// One formation per depth, all of the same kind and pattern.
void SpawnerScript::makeEnemyGroup() {
    using Operation = void (SpawnerScript::*)(int, float, float, float);
    // Per kind, its pattern 1 and pattern 2 operation.
    static constexpr Operation kOperations[4][2] = {
        {&SpawnerScript::randomEnemy1Pattern1WithNumber, &SpawnerScript::randomEnemy1Pattern2WithNumber},
        {&SpawnerScript::randomEnemy2Pattern1WithNumber, &SpawnerScript::randomEnemy2Pattern2WithNumber},
        {&SpawnerScript::randomEnemy3Pattern1WithNumber, &SpawnerScript::randomEnemy3Pattern2WithNumber},
        {&SpawnerScript::randomEnemy4Pattern1WithNumber, &SpawnerScript::randomEnemy4Pattern2WithNumber},
    };
    // Group and pattern are settled once, before the loop, so all depths get the same formation.
    const EnemyGroup group = nextEnemyGroup(*this, state);
    // The draw gives 0 or 1: 0 picks the line, 1 the file.
    const int pattern = world().random().range(0, 2) == 0 ? kLineAtRandomPlace : kFileAlongTravel;
    // kindIndex stays within 0 to 3 for any kind, which keeps the lookup inside the table. Kind 2
    // as a file reads row 1, column 1: randomEnemy2Pattern2WithNumber.
    const Operation operation = kOperations[kindIndex(group.kind)][pattern == kLineAtRandomPlace ? 0 : 1];
    // The count applies per depth: a group of 4 asks for 4 enemies in a single lane and 12 over
    // three lanes.
    for (const float extraZ : formationDepths()) {
        (this->*operation)(group.enemies, group.hitPoints, kEnemyExtraSpeed, extraZ);
    }
}

}  // namespace game::spawn
