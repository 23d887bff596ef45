#pragma once

#include <string_view>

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
class Obstacle_2_3DScript;
class Player_2_3DScript;
class Point_2_3DScript;

/// The three-lane wave spawner. It keeps the single-lane schedule (a wall
/// phase, then an enemy phase, and again) but a wave is three staggered
/// walls, one per lane, with one point in a randomly chosen lane; with
/// OBSTACLE_NO_GAP the two other lanes are closed. An enemy group is the same
/// formation once in each lane. The next wave comes when the middle lane's
/// base block reaches the far edge.
class ObstacleLoop_2_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ObstacleLoop_2_3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    /// The spawner works only while active; the player switches it on after its fly-in.
    void setActive(bool boolValue);
    /// Called with true by a wave's base block when the next wave may come.
    void setSpawnObstacle(bool boolValue);
    /// True while the game is stopped or paused, and when there is no controller.
    bool isPause() const;
    /// The player's current position; 0 when there is no player.
    float getPlayerX() const;
    float getPlayerY() const;

    void Start() override;
    void Update() override;

private:
    /// One lane of a wave: its depth, its stagger and whether the point is in it.
    struct Lane {
        int index;
        float z;
        int stagger;
        bool hasPoint;
    };

    void makeWave();
    void makeLane(const Lane& lane, Obstacle_2_3DScript& blockA, Obstacle_2_3DScript& blockB, Point_2_3DScript& point);
    /// What a block or point of a lane is given: its travel from `start` to
    /// `end` along the travel axis at `across`, its depth and its swing.
    wall::SpawnValues piece(float start, float end, float across, float z, float swing, float swingSpeed) const;
    void makeEnemyGroup();

    void randomEnemy1Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    void randomEnemy1Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    void randomEnemy2Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    void randomEnemy2Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    void randomEnemy3Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    void randomEnemy3Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    void randomEnemy4Pattern1WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    void randomEnemy4Pattern2WithNumber(int intEnemyNumber, float floatHP, float floatExtraSpeed, float floatExtraZ);
    /// The one body behind the eight formation operations.
    template <class Enemy>
    void formation(const engine::Template& enemyTemplate, int pattern, int intEnemyNumber, float floatHP,
                   float floatExtraSpeed, float floatExtraZ);
    /// Where a pattern 2 file goes: the player's line when the player rests
    /// in the file's lane, else a random line across the field.
    float fileLine(float z);

    spawn::SpawnerState state;
    engine::Ref<Player_2_3DScript> SCRIPT_PLAYER_2_3D;
    bool OBSTACLE_NO_GAP = false;
};

}  // namespace game
