#pragma once

// Small scenes built in code for the player, spawner and actor tests: a
// controller, templates made from specs, and access to a component's fields
// through the same list the scene loader uses.

#include <unistd.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/FieldAccess.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/SceneSpec.h"
#include "engine/World.h"
#include "flow/GameComponents.h"
#include "flow/MainGameScript.h"
#include "platform/headless/HeadlessPlatform.h"
#include "player/Player_1_3DScript.h"
#include "spawner/ObstacleLoop_1_3DScript.h"

namespace gametest {

/// The address of a component's field of type T, found by its scene name.
template <class T>
T& fieldOf(engine::Component& component, std::string_view name) {
    T* value = engine::FieldAccess(component).find<T>(name);
    if (value == nullptr) {
        ADD_FAILURE() << component.typeName() << " has no field " << name << " of the expected type";
        static T dummy{};
        return dummy;
    }
    return *value;
}

inline float floatField(engine::Component& component, std::string_view name) {
    return fieldOf<float>(component, name);
}
inline int intField(engine::Component& component, std::string_view name) { return fieldOf<int>(component, name); }
inline bool boolField(engine::Component& component, std::string_view name) { return fieldOf<bool>(component, name); }

/// Points a component-reference field at `target` (nullptr empties it).
inline void setRef(engine::Component& component, std::string_view name, const engine::Object* target) {
    EXPECT_TRUE(engine::FieldAccess(component).setRef(name, target))
        << component.typeName() << " has no reference field " << name;
}

/// A template of one object with the given tag, a collider and components.
inline engine::Template makeTemplate(const std::string& name, const std::string& tag,
                                     std::vector<engine::ComponentSpec> components,
                                     glm::vec3 colliderSize = glm::vec3(32.0f)) {
    auto spec = std::make_shared<engine::ObjectSpec>();
    spec->name = name;
    spec->tag = tag;
    spec->collider = engine::BoxCollider{glm::vec3(0.0f), colliderSize, true};
    spec->meshRenderer = engine::MeshRenderer{};
    spec->components = std::move(components);
    return engine::Template{name, spec};
}

inline engine::ComponentSpec componentSpec(std::string type, nlohmann::json fields = nlohmann::json::object()) {
    return engine::ComponentSpec{std::move(type), std::move(fields)};
}

/// Adds a controller that has started, playing on a field of `width` x `height`.
inline game::MainGameScript& addController(headless::Platform& platform, int width, int height) {
    engine::GameObject& object = platform.world().createObject("GameController");
    auto& controller = object.addComponent<game::MainGameScript>();
    fieldOf<int>(controller, "SCREEN_W") = width;
    fieldOf<int>(controller, "SCREEN_H") = height;
    return controller;
}

/// An idle spawner that owns walls and points in actor tests: it answers
/// isPause() from the controller and the player's position from a craft that
/// stands still at (playerX, playerY) once the first frame has started it.
inline game::ObstacleLoop_1_3DScript& addOwningSpawner(headless::Platform& platform, game::MainGameScript& controller,
                                                       float playerX, float playerY) {
    auto& player = platform.world().createObject("Player").addComponent<game::Player_1_3DScript>();
    fieldOf<float>(player, "START_X") = playerX;
    fieldOf<float>(player, "START_Y") = playerY;
    auto& spawner = platform.world().createObject("Spawner").addComponent<game::ObstacleLoop_1_3DScript>();
    setRef(spawner, "SCRIPT_MAIN_GAME", &controller);
    setRef(spawner, "SCRIPT_PLAYER_1_3D", &player);
    return spawner;
}

/// Components of type T on active objects, in creation order.
template <class T>
std::vector<T*> componentsOf(const engine::World& world) {
    std::vector<T*> found;
    for (const auto& object : world.objects()) {
        if (object->activeInHierarchy() && !object->isDestroyPending()) {
            if (T* component = object->getComponent<T>()) {
                found.push_back(component);
            }
        }
    }
    return found;
}

inline int countTagged(const engine::World& world, std::string_view tag) {
    int count = 0;
    for (const auto& object : world.objects()) {
        if (object->tag() == tag && !object->isDestroyPending()) {
            ++count;
        }
    }
    return count;
}

/// A random source whose draws the test decides. Each call is recorded; a
/// call with no scripted value left, or with an empty range, gives the minimum.
class ScriptedRandom final : public engine::Random {
public:
    int range(int minInclusive, int maxExclusive) override {
        calls.emplace_back(minInclusive, maxExclusive);
        if (maxExclusive <= minInclusive || draws.empty()) {
            return minInclusive;
        }
        const int value = draws.front();
        draws.pop_front();
        return value;
    }
    std::deque<int> draws;
    std::vector<std::pair<int, int>> calls;
};

/// A world like the headless host's, but with a scripted random source.
class ScriptedWorld {
public:
    using Registration = std::function<void(engine::ComponentRegistry&)>;
    /// `extra` registers the test's own component types.
    explicit ScriptedWorld(const Registration& extra = {})
        : scenes_(headless::Platform::shippedDataDir() / "scenes", headless::Platform::shippedDataDir() / "templates",
                  registry(extra)),
          world_(engine::Services{settings, input_, audio_, microphone_, random, log_, permissions_, system_,
                                         capture_, storage_, gallery_, advertising_},
                 scenes_) {}

    engine::World& world() { return world_; }
    void step() { world_.step(); }
    void stepFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
        }
    }

    game::MainGameScript& addController(int width, int height) {
        engine::GameObject& object = world_.createObject("GameController");
        auto& controller = object.addComponent<game::MainGameScript>();
        fieldOf<int>(controller, "SCREEN_W") = width;
        fieldOf<int>(controller, "SCREEN_H") = height;
        return controller;
    }

    engine::MemorySettingsStore settings;
    ScriptedRandom random;

private:
    engine::ComponentRegistry& registry(const Registration& extra) {
        game::registerGameComponents(components_);
        if (extra) {
            extra(components_);
        }
        return components_;
    }

    engine::ComponentRegistry components_;
    engine::Input input_;
    headless::RecordingLog log_;
    headless::SimulatedAudio audio_;
    platform::ScriptedMicrophone microphone_;
    headless::FakePermissions permissions_;
    headless::SimulatedSystemInfo system_{headless::SimulatedSystemInfo::kDefaultDescription,
                                          headless::SimulatedSystemInfo::kDefaultStart};
    headless::PlaceholderCapture capture_;
    platform::RootedStorage storage_{std::filesystem::temp_directory_path() /
                                       ("gapwing-fixture-storage-" + std::to_string(::getpid()))};
    headless::RecordingGallery gallery_;
    platform::AdvertisingSdk advertising_{platform::AdSdkConfig{}};
    engine::SceneLibrary scenes_;
    engine::World world_;
};

}  // namespace gametest
