#include "actors/EnemyCommon.h"

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Bullet3DScript.h"
#include "presentation/SoundPlayerScript.h"

namespace game::enemy {

bool isFrozen(const engine::Ref<MainGameScript>& scriptMainGame) {
    const MainGameScript* mainGame = scriptMainGame.get();
    return mainGame == nullptr || mainGame->STOP || mainGame->PAUSE;
}

void consumeBullet(engine::GameObject& bullet) {
    switchColliderOff(bullet);
    bullet.world().destroy(bullet);
}

void switchColliderOff(engine::GameObject& object) {
    if (object.collider) {
        object.collider->enabled = false;
    }
}

void playHitSound(MainGameScript& scriptMainGame) {
    if (SoundPlayerScript* soundPlayer = scriptMainGame.SOUND_PLAYER.get()) {
        soundPlayer->PlaySoundHit();
    }
}

void fireAimedBullet(engine::Component& shooter, const engine::Template& bulletTemplate, glm::vec2 muzzle,
                     float floatZ, float speed, const engine::Ref<MainGameScript>& scriptMainGame) {
    const MainGameScript* mainGame = scriptMainGame.get();
    if (!bulletTemplate || mainGame == nullptr) {
        return;
    }
    engine::World& world = shooter.world();
    engine::GameObject& bullet = world.instantiate(bulletTemplate);
    Bullet3DScript* bulletScript = bullet.getComponent<Bullet3DScript>();
    if (bulletScript == nullptr) {
        // An inert copy would sit at the origin for the rest of the scene.
        world.destroy(bullet);
        return;
    }
    const glm::vec2 speeds = aimedBulletSpeed(muzzle, {mainGame->PLAYER_X, mainGame->PLAYER_Y}, speed);
    bulletScript->spawnBullet(muzzle.x, muzzle.y, floatZ, kBulletSize, kBulletSize, speeds.x, speeds.y,
                              mainGame->SCREEN_W, mainGame->SCREEN_H, scriptMainGame);
    bullet.setParent(shooter.gameObject().parent(), true);
    bullet.transform().localScale = glm::vec3(1.0f);
}

}  // namespace game::enemy
