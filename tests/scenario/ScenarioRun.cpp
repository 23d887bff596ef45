/*
 * Drives one headless game for the scenario tests: values go into the settings store, step()
 * advances the platform by one frame, and the readers then look at the world as that frame left
 * it. When an autopilot is set, it acts on the same input object that hold() writes to, just
 * before the frame runs. A callback registered in the constructor records scene loads with their
 * frame numbers, and loadFrame() searches that record.
 */
#include "GamePlatform.h"
#include "ScenarioRun.h"

#include <algorithm>

#include "flow/StoredKeys.h"

namespace scenario {

namespace {

headless::PlatformConfig configWithSeed(std::uint64_t seed) {
    headless::PlatformConfig config = gametest::gameConfig();
    config.seed = seed;
    return config;
}

}  // namespace

ScenarioRun::ScenarioRun(std::uint64_t seed) : platform_(configWithSeed(seed)) {
    // The callback captures this, so the run must stay at one address while subscribed. The load
    // is recorded before afterLoad runs, so the hook already finds its own scene last in loads().
    recordLoads_ = world().onSceneLoaded([this](const std::string& scene) {
        loads_.push_back({frame(), scene});
        if (afterLoad) {
            afterLoad(scene);
        }
    });
}

void ScenarioRun::store(std::string_view key, int value) {
    platform_.settings().setInt(key, value);
    platform_.settings().save();
}

void ScenarioRun::storeCustom(const CustomValues& values) {
    using namespace game::keys;
    store(kCustomMaxTarget, values.maxTarget);
    store(kCustomEnemyHp, values.enemyHp);
    store(kCustomSpawnEnemy, values.spawnEnemy);
    store(kCustomSpawnObstacle, values.spawnObstacle);
    store(kCustomEnemyPattern, values.enemyPattern);
    store(kCustomSpeed, values.speed);
}

int ScenarioRun::stored(std::string_view key, int fallback) { return platform_.settings().getInt(key, fallback); }

void ScenarioRun::step() {
    if (autopilot_) {
        autopilot_->beforeFrame(world(), platform_.input());
    }
    platform_.step();
}

void ScenarioRun::stepFrames(int frames) {
    for (int count = 0; count < frames; ++count) {
        step();
    }
}

void ScenarioRun::useAutopilot(const autopilot::AutopilotOptions& options) { autopilot_.emplace(options); }

void ScenarioRun::hold(bool press) {
    // Calling hold(true) before each of 20 frames sends one mouseDown, on the first call. holding_
    // follows these calls only, not what the autopilot presses.
    if (press == holding_) {
        return;
    }
    holding_ = press;
    engine::Input& input = platform_.input();
    const glm::vec2 middle(input.screenWidth() * 0.5f, input.screenHeight() * 0.5f);
    press ? input.mouseDown(0, middle) : input.mouseUp(0, middle);
}

std::optional<std::uint64_t> ScenarioRun::loadFrame(std::string_view scene) const {
    // Searches from the newest load back: a scene loaded in frames 1 and 900 gives 900.
    const auto last = std::find_if(loads_.rbegin(), loads_.rend(),
                                   [scene](const SceneLoad& load) { return load.scene == scene; });
    if (last == loads_.rend()) {
        return std::nullopt;
    }
    return last->frame;
}

std::string ScenarioRun::text(std::string_view objectName) {
    const engine::GameObject* object = world().find(objectName);
    // An object without a text part reads as "", just like a missing object.
    return object != nullptr && object->text ? object->text->text : std::string();
}

int ScenarioRun::countTagged(std::string_view tag) {
    const auto& objects = world().objects();
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [tag](const auto& object) {
        return object->tag() == tag && object->activeInHierarchy() && !object->isDestroyPending();
    }));
}

}  // namespace scenario
