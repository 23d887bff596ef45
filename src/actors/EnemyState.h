#pragma once

// The state the enemy kinds share, as values each kind holds. Every kind is
// its own component, but where two kinds have the same field it lives in one
// of these structs, and the struct lists it once for describe(). The field
// names are the ones scenes, templates and --watch use.

#include "engine/Fields.h"
#include "engine/Handle.h"

namespace game {

class MainGameScript;

namespace enemy {

/// What spawnEnemy is given besides the controller. Callers name every
/// value, so a pair given in the wrong order does not compile.
struct SpawnValues {
    float floatX1 = 0.0f;
    float floatX2 = 0.0f;
    float floatY1 = 0.0f;
    float floatY2 = 0.0f;
    float floatPosZ = 0.0f;
    float floatSpeedX = 0.0f;
    float floatSpeedY = 0.0f;
    float floatEnemyHP = 0.0f;
};

/// The flight of every kind: the path, the speeds, hit points and the
/// dying shrink.
struct FlightState {
    float SPEED_X = 5.0f;
    float SPEED_Y = 5.0f;
    bool V_MOVE = true;
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    bool boolIsActive = false;
    bool boolIsDead = false;
    float floatX = 0.0f;
    float floatY = 0.0f;
    float floatZ = 0.0f;
    float floatTargetX = 0.0f;
    float floatTargetY = 0.0f;
    float floatHP = 0.0f;
    float floatScale = 0.0f;
    float floatResize = 0.0f;

    /// Adds these fields under their stored names.
    void describe(engine::Fields& fields);
};

/// The aimed shots of kinds 2 to 4.
struct GunState {
    engine::Template PREFAB_BULLET_ENEMY_3D;
    float floatTimeOfBullet = 0.0f;

    void describe(engine::Fields& fields);
};

/// The weave of kinds 3 and 4 across their path.
struct WeaveState {
    bool boolIsRepeatOpposite = false;
    float floatRepeat = 0.0f;
    float floatRepeatSpeed = 0.0f;
    float floatRepeatTarget = 0.0f;

    void describe(engine::Fields& fields);
};

/// The whole moving state of an enemy of any kind, plain values only: the
/// kinds step it (EnemyFlight.h) and the bot steps copies of it to see where
/// an enemy will be. A kind lists only the parts it uses among its fields.
struct EnemyMotion {
    FlightState flight;
    GunState gun;
    WeaveState weave;
    float floatDashSpeed = 0.0f;
};

}  // namespace enemy
}  // namespace game
