#include "spawner/ObstacleLoop_2_3DScript.h"

#include <array>

#include <glm/vec2.hpp>

#include "actors/ActorMotion.h"
#include "actors/Obstacle_2_3DScript.h"
#include "actors/Point_2_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Lanes.h"
#include "player/Player_2_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

namespace {

constexpr int kLaneCount = 3;
// Lanes of walls and points lie as far apart in depth as the craft's.
constexpr float kLaneSpacing = craft::kLaneSpacing;
// Each step of stagger sets a lane's wall this much further back.
constexpr float kStaggerStep = 64.0f;
// Distance that lanes 1 and 2 keep at least from lane 0, and lane 0 from the last wave.
constexpr float kWindowMin = 128.0f;
// Enemy lanes in the order the formations are made: middle, +250, -250.
constexpr std::array<float, kLaneCount> kEnemyLaneOffsets = {0.0f, kLaneSpacing, -kLaneSpacing};

// The stagger wraps at 2, so no lane ever gets 3 and only a seed of 2 gives
// one lane 2 steps.
int nextStagger(int stagger) { return stagger + 1 >= 2 ? 0 : stagger + 1; }

}  // namespace

void ObstacleLoop_2_3DScript::describeOwn(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_PLAYER_2_3D, OBSTACLE_NO_GAP);
}

glm::vec2 ObstacleLoop_2_3DScript::playerPosition() const {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    return player == nullptr ? glm::vec2(0.0f) : glm::vec2(player->getX(), player->getY());
}

// A file aims at the player only in the lane the player rests in; elsewhere,
// and while the player changes lane, it takes a random line.
float ObstacleLoop_2_3DScript::fileLine(float z) {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    if (player != nullptr && player->getZ() == z) {
        return state.MOVE_HORIZONTAL ? player->getY() : player->getX();
    }
    const MainGameScript& controller = *state.SCRIPT_MAIN_GAME;
    // A single enemy's range: the file stays on the field across its travel.
    const spawn::LineRange range = state.MOVE_HORIZONTAL ? spawn::lineRange(state.E_H, 1, controller.SCREEN_H)
                                                         : spawn::lineRange(state.E_W, 1, controller.SCREEN_W);
    return static_cast<float>(world().random().range(range.lo, range.hi));
}

std::span<const float> ObstacleLoop_2_3DScript::formationDepths() const { return kEnemyLaneOffsets; }

void ObstacleLoop_2_3DScript::makeWall() {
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
    const bool hasPreviousWall = lane.index != 0 || hasRememberedWall();
    const float staggerBack = kStaggerStep * static_cast<float>(lane.stagger);
    const bool closed = OBSTACLE_NO_GAP && !lane.hasPoint;
    const WallPlaces wall =
        placeWall(hasPreviousWall, {.windowMin = kWindowMin, .staggerBack = staggerBack, .closed = closed});
    if (lane.index == 0) {
        rememberWall(wall);
    }

    // Closed lanes stand still across the travel: only the way through swings.
    const float swing = closed ? 0.0f : state.OBSTACLE_REPEAT;
    const float swingSpeed = closed ? 0.0f : state.OBSTACLE_REPEAT_SPEED;
    blockA.spawnObstacle(wallPiece(wall, wall.across, lane.z, swing, swingSpeed), lane.index == 1, this);
    blockB.spawnObstacle(wallPiece(wall, wall.acrossB, lane.z, swing, swingSpeed), false, this);
    // The next wave comes once the base block reaches the far edge.
    const glm::vec2 release = state.MOVE_HORIZONTAL ? glm::vec2(-motion::halfOf(state.SCREEN_W), 0.0f)
                                                    : glm::vec2(0.0f, -motion::halfOf(state.SCREEN_H));
    blockA.setSpawnXYZ(release.x, release.y, 0.0f);
    blockB.setSpawnXYZ(release.x, release.y, 0.0f);
    spawn::adopt(*this, blockA.gameObject());
    spawn::adopt(*this, blockB.gameObject());
    if (lane.hasPoint) {
        point.spawnPoint(
            wallPiece(wall, wall.acrossPoint, lane.z, state.OBSTACLE_REPEAT, state.OBSTACLE_REPEAT_SPEED), this);
        spawn::adopt(*this, point.gameObject());
    }
}

}  // namespace game
