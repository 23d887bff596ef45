#include "spawner/ObstacleLoop_1_3DScript.h"

#include <climits>

#include <glm/vec3.hpp>

#include "actors/ActorMotion.h"
#include "actors/Obstacle_1_3DScript.h"
#include "actors/Point_1_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "flow/StoredKeys.h"
#include "player/Player_1_3DScript.h"
#include "spawner/SpawnRules.h"

namespace game {

namespace {

constexpr int kWallPhase = 0;
constexpr int kEnemyPhase = 1;
// Distance from the previous wall that a new wall must keep, per orientation.
constexpr float kHorizontalWindowMin = 128.0f;
constexpr float kVerticalWindowMin = 192.0f;
constexpr float kWindowMax = 256.0f;
using spawn::kEnemyExtraSpeed;

}  // namespace

void ObstacleLoop_1_3DScript::describe(engine::Fields& fields) {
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
    fields.add("SCRIPT_PLAYER_1_3D", SCRIPT_PLAYER_1_3D);
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("MOVE_HORIZONTAL", MOVE_HORIZONTAL);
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

void ObstacleLoop_1_3DScript::setActive(bool boolValue) { boolIsActive = boolValue; }

void ObstacleLoop_1_3DScript::setSpawnObstacle(bool boolValue) { boolIsSpawnObstacle = boolValue; }

bool ObstacleLoop_1_3DScript::isPause() const {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    return controller == nullptr || controller->STOP || controller->PAUSE;
}

float ObstacleLoop_1_3DScript::getPlayerX() const {
    const Player_1_3DScript* player = SCRIPT_PLAYER_1_3D.get();
    return player == nullptr ? 0.0f : player->getX();
}

float ObstacleLoop_1_3DScript::getPlayerY() const {
    const Player_1_3DScript* player = SCRIPT_PLAYER_1_3D.get();
    return player == nullptr ? 0.0f : player->getY();
}

void ObstacleLoop_1_3DScript::Start() {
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

void ObstacleLoop_1_3DScript::Update() {
    if (isPause() || !boolIsActive) {
        return;
    }
    if (!boolIsSpawnObstacle) {
        // Walls wait for the base block's release; groups wait for the timer.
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
        makeWall();
    } else {
        makeEnemyGroup();
    }
}

// Phase lengths are read here, so a changed custom value counts from the next phase.
void ObstacleLoop_1_3DScript::changePhase() {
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

void ObstacleLoop_1_3DScript::makeWall() {
    if (!PREFAB_OBSTACLE_3D || !PREFAB_POINT_3D) {
        return;
    }
    engine::World& scene = world();
    auto* blockA = scene.instantiate(PREFAB_OBSTACLE_3D).getComponent<Obstacle_1_3DScript>();
    auto* blockB = scene.instantiate(PREFAB_OBSTACLE_3D).getComponent<Obstacle_1_3DScript>();
    auto* point = scene.instantiate(PREFAB_POINT_3D).getComponent<Point_1_3DScript>();
    if (blockA == nullptr || blockB == nullptr || point == nullptr) {
        return;
    }
    if (MOVE_HORIZONTAL) {
        makeHorizontalWall(*blockA, *blockB, *point);
    } else {
        makeVerticalWall(*blockA, *blockB, *point);
    }
}

void ObstacleLoop_1_3DScript::makeHorizontalWall(Obstacle_1_3DScript& blockA, Obstacle_1_3DScript& blockB,
                                                 Point_1_3DScript& point) {
    const bool hasPreviousWall = floatPreviousX != -1.0f || floatPreviousY != -1.0f;
    const float y = drawWallPosition(MIN_RANDOM_O_Y, MAX_RANDOM_O_Y, hasPreviousWall, floatPreviousY,
                                     kHorizontalWindowMin, kWindowMax);
    const float xStart = O_W + motion::halfOf(SCREEN_W);
    const float xEnd = -motion::halfOf(SCREEN_W) - O_W;
    floatPreviousX = xStart;
    floatPreviousY = y;

    const float gap = static_cast<float>(OBSTACLE_GAP);
    const float yB = y - gap - O_H;
    blockA.spawnObstacle(wallPiece({.start = {xStart, y}, .end = {xEnd, y}}), true, this);
    blockB.spawnObstacle(wallPiece({.start = {xStart, yB}, .end = {xEnd, yB}}), false, this);
    // The next wall comes once the base block reaches the middle of the field.
    blockA.setSpawnXYZ(0.0f, 0.0f, 0.0f);
    blockB.setSpawnXYZ(0.0f, 0.0f, 0.0f);
    adopt(blockA.gameObject());
    adopt(blockB.gameObject());

    const float yP = y - gap * 0.5f - O_H * 0.5f;
    point.spawnPoint(wallPiece({.start = {xStart, yP}, .end = {xEnd, yP}}), this);
    adopt(point.gameObject());
}

void ObstacleLoop_1_3DScript::makeVerticalWall(Obstacle_1_3DScript& blockA, Obstacle_1_3DScript& blockB,
                                               Point_1_3DScript& point) {
    const bool hasPreviousWall = floatPreviousX != -1.0f || floatPreviousY != -1.0f;
    const float x = drawWallPosition(MIN_RANDOM_O_X, MAX_RANDOM_O_X, hasPreviousWall, floatPreviousX,
                                     kVerticalWindowMin, kWindowMax);
    const float yStart = O_H + motion::halfOf(SCREEN_H);
    const float yEnd = -motion::halfOf(SCREEN_H) - O_H;
    floatPreviousX = x;
    floatPreviousY = yStart;

    const float gap = static_cast<float>(OBSTACLE_GAP);
    const float xB = x + gap + O_W;
    blockA.spawnObstacle(wallPiece({.start = {x, yStart}, .end = {x, yEnd}}), true, this);
    blockB.spawnObstacle(wallPiece({.start = {xB, yStart}, .end = {xB, yEnd}}), false, this);
    // On a portrait field the release line sits as far above the middle as
    // the field is taller than wide, halved.
    const float releaseY = static_cast<float>((SCREEN_H - SCREEN_W) / 2);
    blockA.setSpawnXYZ(0.0f, releaseY, 0.0f);
    blockB.setSpawnXYZ(0.0f, releaseY, 0.0f);
    adopt(blockA.gameObject());
    adopt(blockB.gameObject());

    const float xP = x + gap * 0.5f + O_W * 0.5f;
    point.spawnPoint(wallPiece({.start = {xP, yStart}, .end = {xP, yEnd}}), this);
    adopt(point.gameObject());
}

float ObstacleLoop_1_3DScript::drawWallPosition(int minInclusive, int maxExclusive, bool hasPreviousWall,
                                                float previous, float windowMin, float windowMax) {
    return spawn::drawWallPosition(world().random(), minInclusive, maxExclusive, hasPreviousWall, previous, windowMin,
                                   windowMax);
}

wall::SpawnValues ObstacleLoop_1_3DScript::wallPiece(const Path& path) const {
    return {.floatX1 = path.start.x,
            .floatX2 = path.end.x,
            .floatY1 = path.start.y,
            .floatY2 = path.end.y,
            .floatPosZ = static_cast<float>(O_POS_Z),
            .floatSpeedX = floatSpeedX,
            .floatSpeedY = floatSpeedY,
            .floatRepeatValue = OBSTACLE_REPEAT,
            .floatRepeatSpeedValue = OBSTACLE_REPEAT_SPEED,
            .boolMoveHorizontalValue = MOVE_HORIZONTAL};
}

void ObstacleLoop_1_3DScript::adopt(engine::GameObject& object) {
    object.setParent(&gameObject(), true);
    object.transform().localScale = glm::vec3(1.0f);
}

void ObstacleLoop_1_3DScript::makeEnemyGroup() {
    intSpawnEnemyTime = ENEMY_SPAWN_TIME;
    const spawn::EnemyGroup group = spawn::enemyGroup(world().settings());
    PATTERN_TYPE = group.patternType;
    const int enemies = group.enemies;
    const float hitPoints = group.hitPoints;
    const bool lineAtRandomPlace = world().random().range(0, 2) == 0;

    switch (group.kind) {
        case 1:
            lineAtRandomPlace ? randomEnemy1Pattern1WithNumber(enemies, hitPoints, kEnemyExtraSpeed)
                              : randomEnemy1Pattern2WithNumber(enemies, hitPoints, kEnemyExtraSpeed);
            break;
        case 2:
            lineAtRandomPlace ? randomEnemy2Pattern1WithNumber(enemies, hitPoints, kEnemyExtraSpeed)
                              : randomEnemy2Pattern2WithNumber(enemies, hitPoints, kEnemyExtraSpeed);
            break;
        case 3:
            lineAtRandomPlace ? randomEnemy3Pattern1WithNumber(enemies, hitPoints, kEnemyExtraSpeed)
                              : randomEnemy3Pattern2WithNumber(enemies, hitPoints, kEnemyExtraSpeed);
            break;
        default:
            lineAtRandomPlace ? randomEnemy4Pattern1WithNumber(enemies, hitPoints, kEnemyExtraSpeed)
                              : randomEnemy4Pattern2WithNumber(enemies, hitPoints, kEnemyExtraSpeed);
            break;
    }
}

}  // namespace game
