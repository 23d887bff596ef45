/*
 * Runs the shared part of a wave spawner: each update asks the schedule what to launch, then makes
 * either a wall through the derived class or an enemy group here. For walls, the derived makeWall
 * calls placeWall for the layout, rememberWall to store it and wallPiece for each piece's spawn
 * values. The remembered place lives in the shared state, so placeWall must run before
 * rememberWall overwrites what it measures from.
 */
#include "spawner/SpawnerScript.h"

#include <cstddef>

#include "actors/ActorMotion.h"
#include "engine/World.h"
#include "spawner/Formation.h"
#include "spawner/SpawnRules.h"

namespace game::spawn {

namespace {

// The most a wall may lie from the previous one across the travel.
constexpr float kWallWindowMax = 256.0f;

}  // namespace

void SpawnerScript::describe(engine::Fields& fields) {
    state.describe(fields);
    describeOwn(fields);
}

void SpawnerScript::setActive(bool boolValue) { state.boolIsActive = boolValue; }

void SpawnerScript::setSpawnObstacle(bool boolValue) { state.boolIsSpawnObstacle = boolValue; }

// The qualification is needed: inside the class, a plain isPause would find this member and not
// the free function that takes the state.
bool SpawnerScript::isPause() const { return spawn::isPause(state); }

float SpawnerScript::getPlayerX() const { return playerPosition().x; }

float SpawnerScript::getPlayerY() const { return playerPosition().y; }

void SpawnerScript::Start() { start(*this, state); }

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

SpawnerScript::WallPlaces SpawnerScript::placeWall(bool hasPreviousWall, const WallShape& shape) {
    const float gap = static_cast<float>(state.OBSTACLE_GAP);
    if (state.MOVE_HORIZONTAL) {
        const float across = drawWallPosition(world().random(), state.MIN_RANDOM_O_Y, state.MAX_RANDOM_O_Y,
                                              hasPreviousWall, state.floatPreviousY, shape.windowMin, kWallWindowMax);
        // Only the start is moved by the stagger; the end stays put, so a staggered wall has a
        // longer way to go.
        return {.start = state.O_W + motion::halfOf(state.SCREEN_W) + shape.staggerBack,
                .end = -motion::halfOf(state.SCREEN_W) - state.O_W,
                .across = across,
                .acrossB = shape.closed ? across - state.O_H : across - gap - state.O_H,
                .acrossPoint = across - gap * 0.5f - state.O_H * 0.5f};
    }
    // Block B lies towards larger x here, but towards smaller y in the horizontal case. With
    // across 0, gap 100 and O_W 60, block B goes to 160 and the point to 80, halfway between the
    // two.
    const float across = drawWallPosition(world().random(), state.MIN_RANDOM_O_X, state.MAX_RANDOM_O_X,
                                          hasPreviousWall, state.floatPreviousX, shape.windowMin, kWallWindowMax);
    return {.start = state.O_H + motion::halfOf(state.SCREEN_H) + shape.staggerBack,
            .end = -motion::halfOf(state.SCREEN_H) - state.O_H,
            .across = across,
            .acrossB = shape.closed ? across + state.O_W : across + gap + state.O_W,
            .acrossPoint = across + gap * 0.5f + state.O_W * 0.5f};
}

void SpawnerScript::rememberWall(const WallPlaces& wall) {
    state.floatPreviousX = state.MOVE_HORIZONTAL ? wall.start : wall.across;
    state.floatPreviousY = state.MOVE_HORIZONTAL ? wall.across : wall.start;
}

bool SpawnerScript::hasRememberedWall() const {
    // Either coordinate is enough: a wall drawn at -1 across the travel still counts, because its
    // start is stored in the other one.
    return state.floatPreviousX != -1.0f || state.floatPreviousY != -1.0f;
}

wall::SpawnValues SpawnerScript::wallPiece(const WallPlaces& wall, float across, float z, float swing,
                                           float swingSpeed) const {
    // Both ends share the same place across the travel, so the path itself is straight; the swing
    // is passed on separately.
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

// One formation per depth, all of the same kind and pattern.
void SpawnerScript::makeEnemyGroup() {
    // Group and pattern are settled once, before the loop, so the depths cannot differ in them;
    // the place across the travel is still chosen for each formation.
    const EnemyGroup group = nextEnemyGroup(*this, state);
    const int pattern = world().random().range(0, 2) == 0 ? kLineAtRandomPlace : kFileAlongTravel;
    // Kind numbers count from 1, so kind 1 uses the first template; a number of 0 would wrap to a
    // huge index.
    const engine::Template& enemyTemplate = state.PREFAB_ENEMY_3D[static_cast<std::size_t>(group.kind->number - 1)];
    for (const float extraZ : formationDepths()) {
        const float z = static_cast<float>(state.E_POS_Z) + extraZ;
        // The depth handed to fileLine already includes E_POS_Z, which matters to a spawner that
        // compares it with the player's own z. The lambda is called only for pattern 2, so a line
        // never triggers a random draw there.
        spawnFormation(*this, state, *group.kind, enemyTemplate,
                       {pattern, group.enemies, group.hitPoints, group.kind->speedFactor, z},
                       [this](float lane) { return fileLine(lane); });
    }
}

}  // namespace game::spawn
