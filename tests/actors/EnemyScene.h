#pragma once

// A small stage for enemy tests: a controller with a sound player, a spawner
// object (placed off the origin, so parent-local coordinates show) that
// adopts enemies the way the formations do, and helpers to hit them.

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "actors/EnemyCatalogue.h"
#include "actors/EnemyScript.h"
#include "engine/Component.h"
#include "engine/FieldAccess.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "GamePlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "presentation/SoundPlayerScript.h"

namespace enemytest {

inline constexpr int kScores[] = {0, 5, 10, 15, 20};


/// A component's field, read through the list the scene loader uses, so the
/// tests see private state without a back door in the classes.
template <class T>
T& fieldOf(const engine::Component& component, std::string_view name) {
    T* value = engine::FieldAccess(const_cast<engine::Component&>(component)).find<T>(name);
    if (value == nullptr) {
        throw std::invalid_argument("no field " + std::string(name) + " of that type on " +
                                    std::string(component.typeName()));
    }
    return *value;
}

inline float floatField(const engine::Component& component, std::string_view name) {
    return fieldOf<float>(component, name);
}

/// Every float and bool field of a component, in declaration order.
inline std::vector<float> snapshot(const engine::Component& component) {
    const engine::FieldAccess fields(const_cast<engine::Component&>(component));
    std::vector<float> values;
    for (const engine::Field& field : fields.fields().fields()) {
        if (auto* const* number = std::get_if<float*>(&field.target)) {
            values.push_back(**number);
        } else if (auto* const* flag = std::get_if<bool*>(&field.target)) {
            values.push_back(**flag ? 1.0f : 0.0f);
        }
    }
    return values;
}

/// Runs a callback in its Update; made after the enemies, it sees each frame
/// after they have stepped and before destroy requests are carried out.
class FrameWatcher final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "FrameWatcher";
    std::string_view typeName() const override { return kTypeName; }
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
    std::function<void()> onUpdate;
};

/// What spawnEnemy is given, with defaults for a slow enemy flying down.
struct SpawnSpec {
    glm::vec2 from{0.0f, 600.0f};
    glm::vec2 to{0.0f, -2000.0f};
    float z = 0.0f;
    glm::vec2 speed{5.0f, 5.0f};
    float hp = 1.0f;
    bool withController = true;
};

/// A spec that stays where it starts: zero speed, target far along the axis.
inline SpawnSpec standingAt(glm::vec2 position, bool alongY = true, float hp = 1.0f) {
    SpawnSpec spec;
    spec.from = position;
    spec.to = alongY ? glm::vec2(position.x, position.y - 1000.0f) : glm::vec2(position.x - 1000.0f, position.y);
    spec.speed = {0.0f, 0.0f};
    spec.hp = hp;
    return spec;
}

class EnemyScene {
public:
    explicit EnemyScene(int screenW = 720, int screenH = 1280)
        : mainGame(world().createObject("GameController").addComponent<game::MainGameScript>()),
          sound(world().createObject("SoundPlayer").addComponent<game::SoundPlayerScript>()),
          spawner(world().createObject("Spawner")) {
        platform.settings().setInt("SOUND", 1);
        sound.audioSOUND_HIT = engine::ClipId{"sfx_hit"};
        sound.audioSOUND_DEAD = engine::ClipId{"sfx_dead"};
        mainGame.SCREEN_W = screenW;
        mainGame.SCREEN_H = screenH;
        mainGame.SOUND_PLAYER = &sound;
        spawner.transform().localPosition = kSpawnerPlace;
        step();  // controller and sound player start
    }

    static constexpr glm::vec3 kSpawnerPlace{30.0f, -20.0f, 0.0f};

    engine::World& world() { return platform.world(); }
    void step(int frames = 1) { platform.stepFrames(frames); }

    /// Copies the kind's shipped template, spawns it and adopts it under the
    /// spawner as the formations do.
    engine::Component& spawn(int kind, const SpawnSpec& spec) {
        if (kind < 1 || kind > game::enemy::kKindCount) {
            throw std::invalid_argument("no enemy kind " + std::to_string(kind));
        }
        return spawnAs(game::enemy::kEnemyKinds[static_cast<std::size_t>(kind - 1)], spec);
    }

    /// Calls EnemyDead on whichever kind the component is.
    static void ram(engine::Component& enemy) { dynamic_cast<game::enemy::EnemyScript&>(enemy).EnemyDead(); }

    /// A player bullet (tagged box with a body) at a spawner-local position;
    /// it reports its contacts in the next frame.
    engine::GameObject& playerBulletAt(glm::vec3 position) {
        engine::GameObject& bullet = world().createObject("PlayerBullet");
        bullet.setTag("Bullet_Player");
        bullet.collider = engine::BoxCollider{glm::vec3(0.0f), glm::vec3(32.0f), true};
        bullet.body = engine::Rigidbody{};
        bullet.setParent(&spawner, false);
        bullet.transform().localPosition = position;
        return bullet;
    }

    /// Runs `callback` every frame after every enemy spawned so far.
    FrameWatcher& watch(std::function<void()> callback) {
        auto& watcher = world().createObject("Watcher").addComponent<FrameWatcher>();
        watcher.onUpdate = std::move(callback);
        return watcher;
    }

    std::size_t count(std::string_view tag) { return world().findWithTag(tag).size(); }
    long soundsStarted(std::string_view clip) {
        const auto& started = platform.audio().started();
        return std::count(started.begin(), started.end(), std::string(clip));
    }
    std::size_t anySoundsStarted() { return platform.audio().started().size(); }

    headless::Platform platform{gametest::gameConfig()};
    game::MainGameScript& mainGame;
    game::SoundPlayerScript& sound;
    engine::GameObject& spawner;

private:
    engine::Component& spawnAs(const game::enemy::EnemyKind& kind, const SpawnSpec& spec) {
        engine::GameObject& object = world().instantiate(platform.scenes().objectTemplate(kind.templateName));
        auto* enemy = dynamic_cast<game::enemy::EnemyScript*>(object.getComponent(kind.component));
        if (enemy == nullptr) {
            throw std::logic_error("template " + std::string(kind.templateName) + " lacks its enemy component");
        }
        const engine::Ref<game::MainGameScript> controller = spec.withController ? &mainGame : nullptr;
        enemy->spawnEnemy({.floatX1 = spec.from.x,
                           .floatX2 = spec.to.x,
                           .floatY1 = spec.from.y,
                           .floatY2 = spec.to.y,
                           .floatPosZ = spec.z,
                           .floatSpeedX = spec.speed.x,
                           .floatSpeedY = spec.speed.y,
                           .floatEnemyHP = spec.hp},
                          controller);
        object.setParent(&spawner, true);
        object.transform().localScale = glm::vec3(1.0f);
        return *enemy;
    }
};

}  // namespace enemytest
