#include "spawner/ObstacleLoop_2_3DScript.h"

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/ActorMotion.h"
#include "actors/Obstacle_2_3DScript.h"
#include "actors/Point_2_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Player_2_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

namespace {

constexpr int kLaneCount = 3;
// Lanes of walls and points lie this far apart in depth, as the craft's do.
constexpr float kLaneSpacing = 250.0f;
// Each step of stagger sets a lane's wall this much further back.
constexpr float kStaggerStep = 64.0f;
// Distance that lanes 1 and 2 keep from lane 0, and lane 0 from the last wave.
constexpr float kWindowMin = 128.0f;
constexpr float kWindowMax = 256.0f;
// Enemy lanes in the order the formations are made: middle, +250, -250.
constexpr std::array<float, kLaneCount> kEnemyLaneOffsets = {0.0f, kLaneSpacing, -kLaneSpacing};

// The stagger wraps at 2, so no lane ever gets 3 and only a seed of 2 gives
// one lane 2 steps.
int nextStagger(int stagger) { return stagger + 1 >= 2 ? 0 : stagger + 1; }

}  // namespace

void ObstacleLoop_2_3DScript::describe(engine::Fields& fields) {
    state.describe(fields);
    fields.add("SCRIPT_PLAYER_2_3D", SCRIPT_PLAYER_2_3D);
    fields.add("OBSTACLE_NO_GAP", OBSTACLE_NO_GAP);
}

void ObstacleLoop_2_3DScript::setActive(bool boolValue) { state.boolIsActive = boolValue; }

void ObstacleLoop_2_3DScript::setSpawnObstacle(bool boolValue) { state.boolIsSpawnObstacle = boolValue; }

bool ObstacleLoop_2_3DScript::isPause() const { return spawn::isPause(state); }

float ObstacleLoop_2_3DScript::getPlayerX() const {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    return player == nullptr ? 0.0f : player->getX();
}

float ObstacleLoop_2_3DScript::getPlayerY() const {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    return player == nullptr ? 0.0f : player->getY();
}

void ObstacleLoop_2_3DScript::Start() { spawn::start(*this, state); }

void ObstacleLoop_2_3DScript::Update() {
    switch (spawn::nextLaunch(*this, state)) {
        case spawn::Launch::Wall:
            makeWave();
            break;
        case spawn::Launch::EnemyGroup:
            makeEnemyGroup();
            break;
        case spawn::Launch::Nothing:
            break;
    }
}

void ObstacleLoop_2_3DScript::makeWave() {
    if (!state.PREFAB_OBSTACLE_3D || !state.PREFAB_POINT_3D) {
        return;
    }
    engine::World& scene = world();
    std::array<Obstacle_2_3DScript*, 2 * kLaneCount> blocks{};
    for (Obstacle_2_3DScript*& block : blocks) {
        block = scene.instantiate(state.PREFAB_OBSTACLE_3D).getComponent<Obstacle_2_3DScript>();
    }
    Point_2_3DScript* point = scene.instantiate(state.PREFAB_POINT_3D).getComponent<Point_2_3DScript>();
    for (const Obstacle_2_3DScript* block : blocks) {
        if (block == nullptr) {
            return;
        }
    }
    if (point == nullptr) {
        return;
    }

    // The point's lane is drawn first, the stagger seed second.
    const int pointLane = scene.random().range(0, kLaneCount);
    int stagger = scene.random().range(0, 3);
    for (int index = 0; index < kLaneCount; ++index) {
        const float z = static_cast<float>(state.O_POS_Z) + kLaneSpacing * static_cast<float>(index - 1);
        makeLane({index, z, stagger, index == pointLane}, *blocks[2 * index], *blocks[2 * index + 1], *point);
        stagger = nextStagger(stagger);
    }
}

void ObstacleLoop_2_3DScript::makeLane(const Lane& lane, Obstacle_2_3DScript& blockA, Obstacle_2_3DScript& blockB,
                                       Point_2_3DScript& point) {
    // Lane 0 keeps its distance from the last wave's lane 0; lanes 1 and 2
    // keep theirs from this wave's lane 0.
    const bool hasPreviousWall = lane.index != 0 || state.floatPreviousX != -1.0f || state.floatPreviousY != -1.0f;
    const float staggerBack = kStaggerStep * static_cast<float>(lane.stagger);
    const bool closed = OBSTACLE_NO_GAP && !lane.hasPoint;
    const float gap = static_cast<float>(state.OBSTACLE_GAP);

    // Along the travel: where the lane's wall starts and ends. Across it: the
    // wall's place, block B's (a closed lane's blocks touch) and the point's.
    float start = 0.0f;
    float end = 0.0f;
    float across = 0.0f;
    float acrossB = 0.0f;
    float acrossPoint = 0.0f;
    if (state.MOVE_HORIZONTAL) {
        across = spawn::drawWallPosition(world().random(), state.MIN_RANDOM_O_Y, state.MAX_RANDOM_O_Y, hasPreviousWall,
                                         state.floatPreviousY, kWindowMin, kWindowMax);
        start = state.O_W + motion::halfOf(state.SCREEN_W) + staggerBack;
        end = -motion::halfOf(state.SCREEN_W) - state.O_W;
        acrossB = closed ? across - state.O_H : across - gap - state.O_H;
        acrossPoint = across - gap * 0.5f - state.O_H * 0.5f;
        if (lane.index == 0) {
            state.floatPreviousX = start;
            state.floatPreviousY = across;
        }
    } else {
        across = spawn::drawWallPosition(world().random(), state.MIN_RANDOM_O_X, state.MAX_RANDOM_O_X, hasPreviousWall,
                                         state.floatPreviousX, kWindowMin, kWindowMax);
        start = state.O_H + motion::halfOf(state.SCREEN_H) + staggerBack;
        end = -motion::halfOf(state.SCREEN_H) - state.O_H;
        acrossB = closed ? across + state.O_W : across + gap + state.O_W;
        acrossPoint = across + gap * 0.5f + state.O_W * 0.5f;
        if (lane.index == 0) {
            state.floatPreviousX = across;
            state.floatPreviousY = start;
        }
    }

    // Closed lanes stand still across the travel: only the way through swings.
    const float swing = closed ? 0.0f : state.OBSTACLE_REPEAT;
    const float swingSpeed = closed ? 0.0f : state.OBSTACLE_REPEAT_SPEED;
    blockA.spawnObstacle(piece(start, end, across, lane.z, swing, swingSpeed), lane.index == 1, this);
    blockB.spawnObstacle(piece(start, end, acrossB, lane.z, swing, swingSpeed), false, this);
    // The next wave comes once the base block reaches the far edge.
    const glm::vec2 release = state.MOVE_HORIZONTAL ? glm::vec2(-motion::halfOf(state.SCREEN_W), 0.0f)
                                                    : glm::vec2(0.0f, -motion::halfOf(state.SCREEN_H));
    blockA.setSpawnXYZ(release.x, release.y, 0.0f);
    blockB.setSpawnXYZ(release.x, release.y, 0.0f);
    spawn::adopt(*this, blockA.gameObject());
    spawn::adopt(*this, blockB.gameObject());
    if (lane.hasPoint) {
        point.spawnPoint(piece(start, end, acrossPoint, lane.z, state.OBSTACLE_REPEAT, state.OBSTACLE_REPEAT_SPEED),
                         this);
        spawn::adopt(*this, point.gameObject());
    }
}

wall::SpawnValues ObstacleLoop_2_3DScript::piece(float start, float end, float across, float z, float swing,
                                                 float swingSpeed) const {
    const glm::vec2 from = state.MOVE_HORIZONTAL ? glm::vec2(start, across) : glm::vec2(across, start);
    const glm::vec2 to = state.MOVE_HORIZONTAL ? glm::vec2(end, across) : glm::vec2(across, end);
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

// One formation per lane, all of the same kind and pattern.
void ObstacleLoop_2_3DScript::makeEnemyGroup() {
    using Operation = void (ObstacleLoop_2_3DScript::*)(int, float, float, float);
    // By enemy kind: pattern 1, then pattern 2.
    static constexpr Operation kFormations[4][2] = {
        {&ObstacleLoop_2_3DScript::randomEnemy1Pattern1WithNumber,
         &ObstacleLoop_2_3DScript::randomEnemy1Pattern2WithNumber},
        {&ObstacleLoop_2_3DScript::randomEnemy2Pattern1WithNumber,
         &ObstacleLoop_2_3DScript::randomEnemy2Pattern2WithNumber},
        {&ObstacleLoop_2_3DScript::randomEnemy3Pattern1WithNumber,
         &ObstacleLoop_2_3DScript::randomEnemy3Pattern2WithNumber},
        {&ObstacleLoop_2_3DScript::randomEnemy4Pattern1WithNumber,
         &ObstacleLoop_2_3DScript::randomEnemy4Pattern2WithNumber},
    };
    const spawn::EnemyGroup group = spawn::nextEnemyGroup(*this, state);
    const bool lineAtRandomPlace = world().random().range(0, 2) == 0;
    const Operation operation = kFormations[spawn::kindIndex(group.kind)][lineAtRandomPlace ? 0 : 1];
    for (const float extraZ : kEnemyLaneOffsets) {
        (this->*operation)(group.enemies, group.hitPoints, spawn::kEnemyExtraSpeed, extraZ);
    }
}

}  // namespace game
