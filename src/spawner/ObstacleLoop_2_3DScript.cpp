#include "spawner/ObstacleLoop_2_3DScript.h"

#include <array>
#include <climits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/ActorMotion.h"
#include "actors/Obstacle_2_3DScript.h"
#include "actors/Point_2_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "player/Player_2_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

namespace {

constexpr int kWallPhase = 0;
constexpr int kEnemyPhase = 1;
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
    fields.add("O_W", O_W);
    fields.add("O_H", O_H);
    fields.add("E_W", E_W);
    fields.add("E_H", E_H);
    fields.add("PREFAB_OBSTACLE_3D", PREFAB_OBSTACLE_3D);
    fields.add("PREFAB_ENEMY_1_3D", PREFAB_ENEMY_1_3D);
    fields.add("PREFAB_ENEMY_2_3D", PREFAB_ENEMY_2_3D);
    fields.add("PREFAB_ENEMY_3_3D", PREFAB_ENEMY_3_3D);
    fields.add("PREFAB_ENEMY_4_3D", PREFAB_ENEMY_4_3D);
    fields.add("PREFAB_POINT_3D", PREFAB_POINT_3D);
    fields.add("SCREEN_W", SCREEN_W);
    fields.add("SCREEN_H", SCREEN_H);
    fields.add("MIN_RANDOM_O_X", MIN_RANDOM_O_X);
    fields.add("MAX_RANDOM_O_X", MAX_RANDOM_O_X);
    fields.add("MIN_RANDOM_O_Y", MIN_RANDOM_O_Y);
    fields.add("MAX_RANDOM_O_Y", MAX_RANDOM_O_Y);
    fields.add("O_POS_Z", O_POS_Z);
    fields.add("MIN_RANDOM_E_X", MIN_RANDOM_E_X);
    fields.add("MAX_RANDOM_E_X", MAX_RANDOM_E_X);
    fields.add("MIN_RANDOM_E_Y", MIN_RANDOM_E_Y);
    fields.add("MAX_RANDOM_E_Y", MAX_RANDOM_E_Y);
    fields.add("E_POS_Z", E_POS_Z);
    fields.add("SPEED_X", SPEED_X);
    fields.add("SPEED_Y", SPEED_Y);
    fields.add("OBSTACLE_GAP", OBSTACLE_GAP);
    fields.add("ENEMY_SPAWN_TIME", ENEMY_SPAWN_TIME);
    fields.add("SCRIPT_PLAYER_2_3D", SCRIPT_PLAYER_2_3D);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("MOVE_HORIZONTAL", MOVE_HORIZONTAL);
    fields.add("OBSTACLE_NO_GAP", OBSTACLE_NO_GAP);
    fields.add("OBSTACLE_REPEAT", OBSTACLE_REPEAT);
    fields.add("OBSTACLE_REPEAT_SPEED", OBSTACLE_REPEAT_SPEED);
    fields.add("PATTERN_TYPE", PATTERN_TYPE);
    fields.add("boolIsActive", boolIsActive);
    fields.add("boolIsSpawnObstacle", boolIsSpawnObstacle);
    fields.add("intSpawnEnemyTime", intSpawnEnemyTime);
    fields.add("intSpawnMode", intSpawnMode);
    fields.add("intSpawnTarget", intSpawnTarget);
    fields.add("floatPreviousX", floatPreviousX);
    fields.add("floatPreviousY", floatPreviousY);
    fields.add("floatSpeedX", floatSpeedX);
    fields.add("floatSpeedY", floatSpeedY);
}

void ObstacleLoop_2_3DScript::setActive(bool boolValue) { boolIsActive = boolValue; }

void ObstacleLoop_2_3DScript::setSpawnObstacle(bool boolValue) { boolIsSpawnObstacle = boolValue; }

bool ObstacleLoop_2_3DScript::isPause() const {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    return controller == nullptr || controller->STOP || controller->PAUSE;
}

float ObstacleLoop_2_3DScript::getPlayerX() const {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    return player == nullptr ? 0.0f : player->getX();
}

float ObstacleLoop_2_3DScript::getPlayerY() const {
    const Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get();
    return player == nullptr ? 0.0f : player->getY();
}

void ObstacleLoop_2_3DScript::Start() {
    const engine::SettingsStore& settings = world().settings();
    boolIsActive = false;
    floatSpeedX = static_cast<float>(settings.getInt(keys::kCustomSpeed, 5));
    floatSpeedY = floatSpeedX;
    intSpawnEnemyTime = 0;
    intSpawnMode = kWallPhase;
    floatPreviousX = -1.0f;
    floatPreviousY = -1.0f;
    boolIsSpawnObstacle = true;
    intSpawnTarget = settings.getInt(keys::kCustomSpawnObstacle, 5);
}

void ObstacleLoop_2_3DScript::Update() {
    if (isPause() || !boolIsActive) {
        return;
    }
    if (!boolIsSpawnObstacle) {
        // Waves wait for the base block's release; groups wait for the timer.
        if (intSpawnMode != kEnemyPhase) {
            return;
        }
        --intSpawnEnemyTime;
        if (intSpawnEnemyTime > 0) {
            return;
        }
        intSpawnEnemyTime = 0;
        boolIsSpawnObstacle = true;
    }
    boolIsSpawnObstacle = false;
    // A tampered store may hold INT_MIN; it is below 0 already and stays there.
    if (intSpawnTarget > INT_MIN) {
        --intSpawnTarget;
    }
    if (intSpawnTarget < 0) {
        changePhase();
    } else if (intSpawnMode == kWallPhase) {
        makeWave();
    } else {
        makeEnemyGroup();
    }
}

// Phase lengths are read here, so a changed custom value counts from the next phase.
void ObstacleLoop_2_3DScript::changePhase() {
    const engine::SettingsStore& settings = world().settings();
    if (intSpawnMode == kWallPhase) {
        intSpawnEnemyTime = ENEMY_SPAWN_TIME;
        intSpawnMode = kEnemyPhase;
        intSpawnTarget = settings.getInt(keys::kCustomSpawnEnemy, 5);
        floatPreviousX = -1.0f;
        floatPreviousY = -1.0f;
        boolIsSpawnObstacle = false;
    } else if (intSpawnMode == kEnemyPhase) {
        intSpawnEnemyTime = 0;
        intSpawnMode = kWallPhase;
        intSpawnTarget = settings.getInt(keys::kCustomSpawnObstacle, 5);
        floatPreviousX = -1.0f;
        floatPreviousY = -1.0f;
        boolIsSpawnObstacle = true;
    }
}

void ObstacleLoop_2_3DScript::makeWave() {
    if (!PREFAB_OBSTACLE_3D || !PREFAB_POINT_3D) {
        return;
    }
    engine::World& scene = world();
    std::array<Obstacle_2_3DScript*, 2 * kLaneCount> blocks{};
    for (Obstacle_2_3DScript*& block : blocks) {
        block = scene.instantiate(PREFAB_OBSTACLE_3D).getComponent<Obstacle_2_3DScript>();
    }
    Point_2_3DScript* point = scene.instantiate(PREFAB_POINT_3D).getComponent<Point_2_3DScript>();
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
        const float z = static_cast<float>(O_POS_Z) + kLaneSpacing * static_cast<float>(index - 1);
        makeLane({index, z, stagger, index == pointLane}, *blocks[2 * index], *blocks[2 * index + 1], *point);
        stagger = nextStagger(stagger);
    }
}

void ObstacleLoop_2_3DScript::makeLane(const Lane& lane, Obstacle_2_3DScript& blockA, Obstacle_2_3DScript& blockB,
                                       Point_2_3DScript& point) {
    // Lane 0 keeps its distance from the last wave's lane 0; lanes 1 and 2
    // keep theirs from this wave's lane 0.
    const bool hasPreviousWall = lane.index != 0 || floatPreviousX != -1.0f || floatPreviousY != -1.0f;
    const float staggerBack = kStaggerStep * static_cast<float>(lane.stagger);
    const bool closed = OBSTACLE_NO_GAP && !lane.hasPoint;
    const float gap = static_cast<float>(OBSTACLE_GAP);

    // Along the travel: where the lane's wall starts and ends. Across it: the
    // wall's place, block B's (a closed lane's blocks touch) and the point's.
    float start = 0.0f;
    float end = 0.0f;
    float across = 0.0f;
    float acrossB = 0.0f;
    float acrossPoint = 0.0f;
    if (MOVE_HORIZONTAL) {
        across = spawn::drawWallPosition(world().random(), MIN_RANDOM_O_Y, MAX_RANDOM_O_Y, hasPreviousWall,
                                         floatPreviousY, kWindowMin, kWindowMax);
        start = O_W + motion::halfOf(SCREEN_W) + staggerBack;
        end = -motion::halfOf(SCREEN_W) - O_W;
        acrossB = closed ? across - O_H : across - gap - O_H;
        acrossPoint = across - gap * 0.5f - O_H * 0.5f;
        if (lane.index == 0) {
            floatPreviousX = start;
            floatPreviousY = across;
        }
    } else {
        across = spawn::drawWallPosition(world().random(), MIN_RANDOM_O_X, MAX_RANDOM_O_X, hasPreviousWall,
                                         floatPreviousX, kWindowMin, kWindowMax);
        start = O_H + motion::halfOf(SCREEN_H) + staggerBack;
        end = -motion::halfOf(SCREEN_H) - O_H;
        acrossB = closed ? across + O_W : across + gap + O_W;
        acrossPoint = across + gap * 0.5f + O_W * 0.5f;
        if (lane.index == 0) {
            floatPreviousX = across;
            floatPreviousY = start;
        }
    }

    // Closed lanes stand still across the travel: only the way through swings.
    const float swing = closed ? 0.0f : OBSTACLE_REPEAT;
    const float swingSpeed = closed ? 0.0f : OBSTACLE_REPEAT_SPEED;
    blockA.spawnObstacle(piece(start, end, across, lane.z, swing, swingSpeed), lane.index == 1, this);
    blockB.spawnObstacle(piece(start, end, acrossB, lane.z, swing, swingSpeed), false, this);
    // The next wave comes once the base block reaches the far edge.
    const glm::vec2 release = MOVE_HORIZONTAL ? glm::vec2(-motion::halfOf(SCREEN_W), 0.0f)
                                              : glm::vec2(0.0f, -motion::halfOf(SCREEN_H));
    blockA.setSpawnXYZ(release.x, release.y, 0.0f);
    blockB.setSpawnXYZ(release.x, release.y, 0.0f);
    adopt(blockA.gameObject());
    adopt(blockB.gameObject());
    if (lane.hasPoint) {
        point.spawnPoint(piece(start, end, acrossPoint, lane.z, OBSTACLE_REPEAT, OBSTACLE_REPEAT_SPEED), this);
        adopt(point.gameObject());
    }
}

wall::SpawnValues ObstacleLoop_2_3DScript::piece(float start, float end, float across, float z, float swing,
                                                 float swingSpeed) const {
    const glm::vec2 from = MOVE_HORIZONTAL ? glm::vec2(start, across) : glm::vec2(across, start);
    const glm::vec2 to = MOVE_HORIZONTAL ? glm::vec2(end, across) : glm::vec2(across, end);
    return {.floatX1 = from.x,
            .floatX2 = to.x,
            .floatY1 = from.y,
            .floatY2 = to.y,
            .floatPosZ = z,
            .floatSpeedX = floatSpeedX,
            .floatSpeedY = floatSpeedY,
            .floatRepeatValue = swing,
            .floatRepeatSpeedValue = swingSpeed,
            .boolMoveHorizontalValue = MOVE_HORIZONTAL};
}

void ObstacleLoop_2_3DScript::adopt(engine::GameObject& object) {
    object.setParent(&gameObject(), true);
    object.transform().localScale = glm::vec3(1.0f);
}

// One formation per lane, all of the same kind and pattern.
void ObstacleLoop_2_3DScript::makeEnemyGroup() {
    intSpawnEnemyTime = ENEMY_SPAWN_TIME;
    const spawn::EnemyGroup group = spawn::enemyGroup(world().settings());
    PATTERN_TYPE = group.patternType;
    const int enemies = group.enemies;
    const float hitPoints = group.hitPoints;
    const float speed = spawn::kEnemyExtraSpeed;
    const bool lineAtRandomPlace = world().random().range(0, 2) == 0;

    for (const float extraZ : kEnemyLaneOffsets) {
        switch (group.kind) {
            case 1:
                lineAtRandomPlace ? randomEnemy1Pattern1WithNumber(enemies, hitPoints, speed, extraZ)
                                  : randomEnemy1Pattern2WithNumber(enemies, hitPoints, speed, extraZ);
                break;
            case 2:
                lineAtRandomPlace ? randomEnemy2Pattern1WithNumber(enemies, hitPoints, speed, extraZ)
                                  : randomEnemy2Pattern2WithNumber(enemies, hitPoints, speed, extraZ);
                break;
            case 3:
                lineAtRandomPlace ? randomEnemy3Pattern1WithNumber(enemies, hitPoints, speed, extraZ)
                                  : randomEnemy3Pattern2WithNumber(enemies, hitPoints, speed, extraZ);
                break;
            default:
                lineAtRandomPlace ? randomEnemy4Pattern1WithNumber(enemies, hitPoints, speed, extraZ)
                                  : randomEnemy4Pattern2WithNumber(enemies, hitPoints, speed, extraZ);
                break;
        }
    }
}

}  // namespace game
