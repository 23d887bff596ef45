#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Advertising.h"
#include "engine/EffectCues.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Services.h"
#include "engine/SettingsStore.h"

namespace engine {

class ContactStep;
class SceneLibrary;
class Subscription;
template <class... Args>
class Subscribers;

/// The platform services a host hands to the world. The host owns them and
/// keeps them alive for as long as the world lives.
struct Services {
    SettingsStore& settings;
    Input& input;
    AudioOutput& audio;
    Microphone& microphone;
    Random& random;
    Log& log;
    Permissions& permissions;
    SystemInfo& system;
    ScreenCapture& capture;
    Storage& storage;
    Gallery& gallery;
    Advertising& advertising;
};

/// The loaded scenes and everything in them, stepped one frame at a time.
/// Breaking one of its rules (stepping from inside a step, creating or
/// destroying objects while the destroy flush frees them) stops the program
/// with a message, in every build.
class World {
public:
    /// Starts the game's program-wide values afresh (see ComponentRegistry).
    World(Services services, SceneLibrary& scenes);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// One frame: pending scene load, Start, contacts, button presses,
    /// Update, due routines, destroy requests. Hosts draw and pace after it.
    /// Never from inside a step (a hook of this world).
    void step();
    std::uint64_t frameCount() const { return frameCount_; }

    // --- scenes ---
    /// Asks for a scene load at the start of the next frame; the last request
    /// of a frame wins. An unknown scene is refused with one log line.
    void loadScene(std::string_view name);
    const std::string& activeSceneName() const { return activeScene_; }
    /// Keeps a root object (and everything below it) across scene loads.
    void keepAcrossLoads(GameObject& object);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Calls `handler` after each scene load with the scene's name, for as
    /// long as the subscription is kept; subscribers are called in the order
    /// they subscribed.
    [[nodiscard]] Subscription onSceneLoaded(std::function<void(const std::string&)> handler);

    // --- objects ---
    // Objects may be created and destroyed at any point of the frame, hooks
    // included, except while the destroy flush frees objects (their
    // destructors). Objects created while a scene load tears the old scene
    // down belong to the old scene and go with it.
    GameObject& createObject(std::string name);
    /// A copy of the template at the origin with no rotation; its components
    /// have run Awake when this returns.
    GameObject& instantiate(const Template& objectTemplate);
    /// Destroys the object and everything below it at the end of the frame;
    /// a second request does nothing.
    void destroy(GameObject& object);
    /// The first active object of that name, or nullptr.
    GameObject* find(std::string_view name) const;
    /// Every active object with that tag.
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    bool anyActiveWithTag(std::string_view tag) const;
    /// The first enabled component of type T on an active object, or nullptr.
    template <class T>
    T* findComponent() const {
        for (const auto& object : objects_) {
            if (!object->activeInHierarchy()) {
                continue;
            }
            if (T* component = object->getComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }
    /// Every object, in creation order (hosts walk it to draw).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- interface ---
    /// A press of the object's button, handled before this frame's Update (or
    /// the next one when pressed during a frame). Ignored when the object is
    /// inactive or its button disabled. False when there is no such button.
    bool pressButton(GameObject& object);
    bool pressButton(std::string_view objectName);

    // --- waiting routines ---
    /// Runs `routine` `frames` frames from now (1: the next frame, also when
    /// asked from inside a frame; 0 counts as 1), unless its owner is gone by then.
    void waitFrames(Component& owner, int frames, std::function<void()> routine);
    /// Runs `routine` once `seconds` of frame time have passed, counting the
    /// frames after the one it is asked in.
    void waitSeconds(Component& owner, double seconds, std::function<void()> routine);

    // --- effects ---
    /// Effects posted during the last step (cleared when a step begins).
    EffectCues& effects() { return effects_; }
    const EffectCues& effects() const { return effects_; }

    // --- focus ---
    void setApplicationFocus(bool hasFocus);

    // --- services ---
    SettingsStore& settings() const { return services_.settings; }
    Input& input() const { return services_.input; }
    AudioOutput& audio() const { return services_.audio; }
    Microphone& microphone() const { return services_.microphone; }
    Random& random() const { return services_.random; }
    Log& log() const { return services_.log; }
    Permissions& permissions() const { return services_.permissions; }
    SystemInfo& system() const { return services_.system; }
    ScreenCapture& screenCapture() const { return services_.capture; }
    Storage& storage() const { return services_.storage; }
    Gallery& gallery() const { return services_.gallery; }
    Advertising& advertising() const { return services_.advertising; }
    FramePacing& pacing() { return pacing_; }
    SceneLibrary& scenes() const { return scenes_; }
    Registry& registry() { return registry_; }

private:
    bool queuePress(GameObject& object);
    friend class GameObject;
    friend class SceneBuilder;
    struct Routine {
        Ref<Component> owner;
        std::uint64_t firstFrame;  // the first frame that counts towards the wait
        std::int64_t framesLeft;
        double secondsLeft;
        std::function<void()> run;
    };

    void carryOutSceneLoad();
    void startComponents();
    void reportContacts();
    void deliverButtonPresses();
    void deliverPlatformEvents();
    void updateComponents();
    void runDueRoutines();
    void carryOutDestroys();

    void unloadScene();
    std::vector<GameObject*> sceneObjects() const;
    void destroyNow(std::vector<GameObject*> doomed);
    void dropFromParents(const std::vector<GameObject*>& removed);
    void runDestroyHooks(GameObject& object);
    void freeRemoved();

    Registry registry_;  // first member: outlives every object it tracks
    Services services_;
    SceneLibrary& scenes_;
    FramePacing pacing_;
    EffectCues effects_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<GameObject>> pendingDestroys_;
    std::vector<Ref<GameObject>> pendingPresses_;
    std::vector<Routine> routines_;
    std::string pendingScene_;
    std::string activeScene_;
    bool quitRequested_ = false;
    bool stepping_ = false;
    bool freeing_ = false;  // destructors of removed objects are running
    // A component went live since the last start pass began, so it may need
    // its Start; without one, every live component has started.
    bool startsMayBeDue_ = false;
    std::unique_ptr<Subscribers<std::string>> sceneLoaded_;
    std::uint64_t frameCount_ = 0;
    std::unique_ptr<ContactStep> contacts_;  // behind a pointer: a change to it rebuilds the world only
};

}  // namespace engine
