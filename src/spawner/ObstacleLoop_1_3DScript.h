#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "actors/WallTravel.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "spawner/SpawnerState.h"

namespace engine {
class GameObject;
}

namespace game {

class MainGameScript;
class Obstacle_1_3DScript;
class Player_1_3DScript;
class Point_1_3DScript;

/// The single-lane wave spawner. It alternates a wall phase (walls of two
/// blocks with a point in the gap, each wall released by the previous one's
/// base block) and an enemy phase (formations on a frame timer). Everything it
/// makes becomes a child of its own object and removes itself; the spawner
/// keeps no list of what it made.
class ObstacleLoop_1_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ObstacleLoop_1_3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    /// The spawner works only while active; the player switches it on after its fly-in.
    void setActive(bool boolValue);
    /// Called with true by a wall's base block when the next wall may come.
    void setSpawnObstacle(bool boolValue);
    /// True while the game is stopped or paused, and when there is no controller.
    bool isPause() const;
    /// The player's current position; 0 when there is no player.
    float getPlayerX() const;
    float getPlayerY() const;

    void Start() override;
    void Update() override;

private:
    /// Where a spawned piece starts and where its travel ends.
    struct Path {
        glm::vec2 start;
        glm::vec2 end;
    };

    void makeWall();
    void makeEnemyGroup();
    void makeHorizontalWall(Obstacle_1_3DScript& blockA, Obstacle_1_3DScript& blockB, Point_1_3DScript& point);
    void makeVerticalWall(Obstacle_1_3DScript& blockA, Obstacle_1_3DScript& blockB, Point_1_3DScript& point);
    /// A random wall position; after a previous wall of this phase it is drawn
    /// again (at most 1000 times) until its distance lies within the window.
    float drawWallPosition(int minInclusive, int maxExclusive, bool hasPreviousWall, float previous, float windowMin,
                           float windowMax);
    /// A wall block's or point's spawn values along `path`, with the wall's
    /// depth, speeds, swing and orientation.
    wall::SpawnValues wallPiece(const Path& path) const;

    void randomEnemy1Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    void randomEnemy1Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    void randomEnemy2Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    void randomEnemy2Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    void randomEnemy3Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    void randomEnemy3Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    void randomEnemy4Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    void randomEnemy4Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed);
    /// The one body behind the eight formation operations.
    template <class Enemy>
    void formation(const engine::Template& enemyTemplate, int pattern, int intEnemyNumber, float floatHP,
                   float floatExtraSpeed);

    spawn::SpawnerState state;
    engine::Ref<Player_1_3DScript> SCRIPT_PLAYER_1_3D;
};

}  // namespace game
