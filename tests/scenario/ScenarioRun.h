#pragma once

// Whole-game runs in-process: the headless host with the shipped scenes, a
// fresh in-memory store, and a few readers for what the scenario tests look
// at (the craft's fields, labels, tagged objects, the frames scenes loaded in).

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "autopilot/Autopilot.h"
#include "engine/Component.h"
#include "engine/FieldAccess.h"
#include "engine/Fields.h"
#include "engine/Subscriptions.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "GamePlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "player/Player_1_3DScript.h"

namespace scenario {

/// The field of that scene name on a component, read through the same list
/// the scene loader fills. A missing name or a wrong type fails the test and
/// gives a dummy, so a renamed field shows as a failure, not a crash.
template <class T>
T& field(engine::Component& component, std::string_view name) {
    T* value = engine::FieldAccess(component).find<T>(name);
    if (value == nullptr) {
        ADD_FAILURE() << component.typeName() << " has no field " << name << " of the expected type";
        static T dummy{};
        return dummy;
    }
    return *value;
}

inline float floatField(engine::Component& component, std::string_view name) {
    return field<float>(component, name);
}

/// The six stored values a level preset writes (OnButtonLevelPressed).
struct CustomValues {
    int maxTarget = 12;
    int enemyHp = 1;
    int spawnEnemy = 5;
    int spawnObstacle = 4;
    int enemyPattern = 1;
    int speed = 5;
};
inline CustomValues levelPreset(int preset) {
    CustomValues values;
    values.enemyPattern = preset;
    return values;
}

struct SceneLoad {
    std::uint64_t frame;
    std::string scene;
};

/// One game in the headless host. Frames are counted by the world: the
/// first step (which loads the first scene) is frame 1.
class ScenarioRun {
public:
    explicit ScenarioRun(std::uint64_t seed = 1);

    headless::Platform& platform() { return platform_; }
    engine::World& world() { return platform_.world(); }
    std::uint64_t frame() { return world().frameCount(); }

    /// Stores a value and saves, as the menus do.
    void store(std::string_view key, int value);
    void storeCustom(const CustomValues& values);
    int stored(std::string_view key, int fallback = 0);

    /// Asks for the scene; it loads at the start of the next step.
    void load(std::string_view scene) { world().loadScene(scene); }
    /// Runs right after every scene load, before the new scene's first
    /// Start and Update: a test adds its own objects here.
    std::function<void(const std::string&)> afterLoad;
    /// One frame, with the autopilot's input first when one plays.
    void step();
    void stepFrames(int frames);
    /// Steps until `done` holds after a frame, at most `limit` frames; true
    /// when it held.
    template <class Done>
    bool stepUntil(Done done, int limit) {
        for (int count = 0; count < limit; ++count) {
            step();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    /// From now on the bot plays, before each frame.
    void useAutopilot(const autopilot::AutopilotOptions& options);
    void stopAutopilot() { autopilot_.reset(); }

    /// Presses (or releases) the primary mouse button in the middle of the
    /// screen before the next frame; only a change makes an edge.
    void hold(bool press);
    bool holding() const { return holding_; }

    const std::vector<SceneLoad>& loads() const { return loads_; }
    /// The frame the scene was last loaded in.
    std::optional<std::uint64_t> loadFrame(std::string_view scene) const;

    game::Player_1_3DScript* craft() { return world().findComponent<game::Player_1_3DScript>(); }
    game::MainGameScript* controller() { return world().findComponent<game::MainGameScript>(); }
    /// The text of the named label, or "" without one.
    std::string text(std::string_view objectName);
    /// Active objects with that tag that are not waiting to be destroyed.
    int countTagged(std::string_view tag);
    /// Lines the game logged since the run began.
    const std::vector<std::string>& logLines() { return platform_.log().lines(); }

private:
    headless::Platform platform_{gametest::gameConfig()};
    std::optional<autopilot::Autopilot> autopilot_;
    std::vector<SceneLoad> loads_;
    engine::Subscription recordLoads_;
    bool holding_ = false;
};

/// Components of type T on active objects not waiting to be destroyed, in
/// creation order.
template <class T>
std::vector<T*> live(const engine::World& world) {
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

}  // namespace scenario

namespace glm {
// Readable positions in failure messages.
inline void PrintTo(const vec2& value, std::ostream* out) { *out << "(" << value.x << ", " << value.y << ")"; }
}  // namespace glm
