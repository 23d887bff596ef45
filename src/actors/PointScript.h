#pragma once

#include "actors/WallTravel.h"
#include "engine/Component.h"

namespace game::wall {

/// What the collectible points of both wall kinds do alike. A point travels
/// with its wall, tumbles, swings until it has drawn level with the player,
/// and destroys itself on arrival; collecting it is the player's business.
/// Each kind is its own component
/// (engine::NamedComponent<"Point_N_3DScript", PointScript>) and adds only
/// its spawner reference and its spawnPoint.
class PointScript : public engine::Component {
public:
    void describe(engine::Fields& fields) final;

    void Start() final;
    void Update() final;

protected:
    /// Sets the travel and swing and places the point; until this runs the
    /// point is inert.
    void spawnPiece(const SpawnValues& values);

private:
    /// The spawner that made the point; null before it is spawned.
    virtual const spawn::SpawnerScript* spawner() const = 0;
    /// Adds the kind's spawner reference after the travel.
    virtual void describeOwn(engine::Fields& fields) = 0;

    TravelState travel;
};

}  // namespace game::wall
