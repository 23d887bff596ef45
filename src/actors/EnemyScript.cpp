#include "actors/EnemyScript.h"

#include <utility>

#include "actors/EnemyCommon.h"
#include "actors/EnemyFlight.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"

namespace game::enemy {

// A kind lists only the parts of the motion it uses, in this order.
void EnemyScript::describe(engine::Fields& fields) {
    motion_.flight.describe(fields);
    if (kind().shoots) {
        motion_.gun.describe(fields);
    }
    if (kind().weaves) {
        motion_.weave.describe(fields);
    }
    if (kind().dashLine != DashLine::Never) {
        fields.add("floatDashSpeed", motion_.floatDashSpeed);
    }
}

void EnemyScript::spawnEnemy(const SpawnValues& values, engine::Ref<MainGameScript> scriptMainGame) {
    spawn(*this, motion_.flight, values, std::move(scriptMainGame));
    motion_.floatDashSpeed = 0.0f;
    if (kind().shoots) {
        startShotCounter(motion_.gun);
    }
    if (kind().weaves) {
        startWeave(motion_.weave);
    }
}

void EnemyScript::EnemyDead() { die(*this, motion_.flight); }

// A weave has not started yet, so every kind starts on its path.
void EnemyScript::Start() { placeAt(*this, pathPoint(motion_.flight)); }

void EnemyScript::Update() {
    frameStep(*this, motion_.flight, placementOf(kind(), motion_), [this] { fly(); });
}

// The shot leaves from where the enemy was placed last frame, so it is fired
// before this frame's placement.
void EnemyScript::fly() {
    const MainGameScript& mainGame = *motion_.flight.SCRIPT_MAIN_GAME;
    const Surroundings around{mainGame.SCREEN_W, mainGame.SCREEN_H, {mainGame.PLAYER_X, mainGame.PLAYER_Y}};
    const FlightStep step = flyOneFrame(kind(), motion_, around, gameObject().transform().localPosition);
    if (step.fires) {
        fireAimedBullet(*this, motion_.flight, motion_.gun.PREFAB_BULLET_ENEMY_3D, step.muzzle, around.player);
    }
    placeAt(*this, step.placement);
    if (step.reachedTarget) {
        world().destroy(gameObject());
    }
}

void EnemyScript::OnCollisionEnter(engine::GameObject& other) { hitBy(*this, motion_.flight, other, kind().killScore); }

}  // namespace game::enemy
