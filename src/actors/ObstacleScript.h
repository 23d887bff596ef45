#pragma once

#include "actors/WallTravel.h"
#include "engine/Component.h"

namespace game::wall {

/// What the blocks of both wall kinds do alike. A block travels from its
/// start to its target, spins, optionally swings across its travel, turns
/// see-through once it has drawn level with the player, and destroys itself
/// on arrival; the wall's base block releases the next wall once, at its
/// threshold. Each kind is its own component
/// (engine::NamedComponent<"Obstacle_N_3DScript", ObstacleScript>) and adds
/// only its spawner reference, its spawnObstacle and whether it swings on
/// once past the player.
class ObstacleScript : public engine::Component {
public:
    void describe(engine::Fields& fields) final;

    /// The thresholds at which the base block releases the next wall.
    void setSpawnXYZ(float floatSpawnX, float floatSpawnY, float floatSpawnZ);

    void Start() final;
    void Update() final;

protected:
    /// Sets the travel, swing and base flag and places the block; until this
    /// runs the block is inert. The release thresholds are left to setSpawnXYZ.
    void spawnBlock(const SpawnValues& values, bool boolBaseObstacleValue);

private:
    /// The spawner that made the block; null before it is spawned.
    virtual spawn::SpawnerScript* spawner() const = 0;
    virtual PastPlayer pastPlayer() const = 0;
    /// Adds the kind's spawner reference after the shared fields.
    virtual void describeOwn(engine::Fields& fields) = 0;

    TravelState travel;
    BlockState block;
};

}  // namespace game::wall
