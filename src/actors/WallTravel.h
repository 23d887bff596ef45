#pragma once

// The travel a wall block and the point in its gap share: a straight line
// from start to target, a swing across it with rests at both ends, and the
// orientation of the wall. Each keeps it as one value and lists it once for
// describe(); the field names are the ones scenes and --watch use.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/AssetIds.h"
#include "engine/Fields.h"

namespace engine {
class Component;
}  // namespace engine

namespace game::spawn {
class SpawnerScript;  // what makes the walls, and what their pieces ask every frame
}  // namespace game::spawn

namespace game::wall {

/// What spawnObstacle and spawnPoint are given besides their own values.
/// Callers name every value, so a pair given in the wrong order does not
/// compile.
struct SpawnValues {
    float floatX1 = 0.0f;
    float floatX2 = 0.0f;
    float floatY1 = 0.0f;
    float floatY2 = 0.0f;
    float floatPosZ = 0.0f;
    float floatSpeedX = 0.0f;
    float floatSpeedY = 0.0f;
    float floatRepeatValue = 0.0f;
    float floatRepeatSpeedValue = 0.0f;
    bool boolMoveHorizontalValue = false;
};

/// Where the piece is on its way, how fast it goes and how far it swings.
struct TravelState {
    float SPEED_X = 5.0f;
    float SPEED_Y = 5.0f;
    bool boolIsActive = false;
    bool boolIsRepeatOpposite = false;
    bool boolIsMoveHorizontal = false;
    float floatX = 0.0f;
    float floatY = 0.0f;
    float floatZ = 0.0f;
    float floatTargetX = 0.0f;
    float floatTargetY = 0.0f;
    float floatRepeat = 0.0f;
    float floatRepeatDelay = 0.0f;
    float floatRepeatSpeed = 0.0f;
    float floatRepeatTarget = 0.0f;

    /// Adds these fields under their stored names.
    void describe(engine::Fields& fields);
};

/// What a wall block holds besides its travel: the release thresholds, its
/// two looks and whether it is the wall's base block.
struct BlockState {
    float SPAWN_X = 0.0f;
    float SPAWN_Y = 0.0f;
    float SPAWN_Z = 0.0f;
    engine::Material MATERIAL_DEFAULT;
    engine::Material MATERIAL_ALPHA;
    bool boolIsBaseObstacle = false;

    void describe(engine::Fields& fields);
};

/// Stores the values, makes the piece active with its swing at rest at 0,
/// and puts `self`'s object on its start point.
void spawn(engine::Component& self, TravelState& travel, const SpawnValues& values);

/// The point on the path, without the swing.
glm::vec3 pathPoint(const TravelState& travel);

/// The path point moved across the travel by the swing offset: onto Y when
/// travelling along X, onto X when travelling along Y.
glm::vec3 swungPoint(const TravelState& travel);

/// Drawn level with the player: the path coordinate along the travel axis is
/// at or below the player's.
bool isLevelWith(const TravelState& travel, glm::vec2 player);

/// One frame of the swing; an amplitude of 0 means none. The new offset
/// shows from the next frame's placement.
void swing(TravelState& travel);

/// Removes the piece at once when it has reached its target point.
void destroyAtTarget(engine::Component& self, const TravelState& travel);

/// One frame of a point: travel, tumble, the swing until it is level with
/// the player (where it stops for good), and the end of its way.
void stepPoint(engine::Component& self, TravelState& travel, glm::vec2 player);

/// Whether a block still swings once it is level with the player.
enum class PastPlayer { StopsSwinging, KeepsSwinging };
/// One frame of a block: travel, spin, the see-through look once level with
/// the player, the swing and the end of its way. True in the one frame in
/// which a base block reaches its release threshold: then the next wall may come.
bool stepBlock(engine::Component& self, TravelState& travel, BlockState& block, glm::vec2 player,
               PastPlayer pastPlayer);

}  // namespace game::wall
