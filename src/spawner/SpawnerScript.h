#pragma once

#include <span>

#include <glm/vec2.hpp>

#include "actors/WallTravel.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "spawner/SpawnerState.h"

namespace game::spawn {

/// What the two wave spawners do alike: the questions their walls and points
/// ask, the schedule of wall and enemy phases, and the enemy groups. Each
/// spawner is its own component
/// (engine::NamedComponent<"ObstacleLoop_N_3DScript", SpawnerScript>) and adds
/// only the shape of its walls, its player, where a file of enemies goes and
/// the depths of a group's formations.
class SpawnerScript : public engine::Component {
public:
    void describe(engine::Fields& fields) final;

    /// The spawner works only while active; the player switches it on after its fly-in.
    void setActive(bool boolValue);
    /// Called with true by a wall's base block when the next wall may come.
    void setSpawnObstacle(bool boolValue);
    /// True while the game is stopped or paused, and when there is no controller.
    bool isPause() const;
    /// The player's current position; 0 when there is no player.
    float getPlayerX() const;
    float getPlayerY() const;

    void Start() final;
    void Update() final;

protected:
    /// Where the pieces of one wall go: along the travel from `start` to
    /// `end`, and across it block A's place, block B's beyond the gap and the
    /// point's in the middle of the gap.
    struct WallPlaces {
        float start;
        float end;
        float across;
        float acrossB;
        float acrossPoint;
    };

    /// How a wall is laid out besides its place.
    struct WallShape {
        /// After a previous wall, the place is drawn again until it lies
        /// this far to 256 from it.
        float windowMin;
        /// How much further back along the travel the wall starts.
        float staggerBack;
        /// A closed wall's blocks touch, with no gap between them.
        bool closed;
    };

    /// Draws a wall's place across the travel and lays out its pieces.
    WallPlaces placeWall(bool hasPreviousWall, const WallShape& shape);
    /// Makes `wall` the one the next wall keeps its distance from.
    void rememberWall(const WallPlaces& wall);
    /// Whether this phase has a wall to keep the distance from; a new phase
    /// forgets it (both coordinates -1).
    bool hasRememberedWall() const;
    /// A wall block's or point's spawn values: its travel along the wall at
    /// `across`, its depth and its swing.
    wall::SpawnValues wallPiece(const WallPlaces& wall, float across, float z, float swing, float swingSpeed) const;

    SpawnerState state;

private:
    /// Makes one wall, or one wave of walls, and adopts what it made.
    virtual void makeWall() = 0;
    /// The player's position; (0, 0) when there is no player.
    virtual glm::vec2 playerPosition() const = 0;
    /// Where a pattern 2 file of enemies at depth `z` goes across the travel.
    /// It is asked after the file's copies are made.
    virtual float fileLine(float z) = 0;
    /// The depth offsets of a group's formations, in the order they are made.
    virtual std::span<const float> formationDepths() const = 0;
    /// Adds the spawner's own fields after the shared ones.
    virtual void describeOwn(engine::Fields& fields) = 0;

    void makeEnemyGroup();

};

}  // namespace game::spawn
