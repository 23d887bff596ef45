/*
 * Owns the objects of the loaded scenes and runs them through one frame at a time. Scene loads,
 * button presses and destroys are queued when asked for and carried out at a fixed place in
 * step(), so hooks can ask for them while the object list is being walked. Passes that call hooks
 * go over objects_ by index, up to a count taken at the start, because a hook may append objects.
 * Flushes and scene unloads both end in destroyNow(), which runs the hooks, detaches from parents
 * and frees, in that order.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/ContactStep.h"
#include "engine/Contract.h"
#include "engine/SceneBuilder.h"
#include "engine/SceneLibrary.h"
#include "engine/Subscriptions.h"

namespace engine {

namespace {

void collectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const Ref<GameObject>& child : object.children()) {
        if (GameObject* below = child.get()) {
            collectSubtree(*below, out);
        }
    }
}

/// Holds a flag up for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    // Runs on an exception too, so a step that throws leaves the world able to step again.
    ~RaisedFlag() { flag_ = false; }

private:
    bool& flag_;
};

}  // namespace

World::World(Services services, SceneLibrary& scenes)
    : services_(services),
      scenes_(scenes),
      sceneLoaded_(std::make_unique<Subscribers<std::string>>()),
      contacts_(std::make_unique<ContactStep>()) {
    scenes_.components().startNewWorld();
}

World::~World() {
    // Components may reach other objects from OnDestroy; keep everything
    // alive until every hook has run. Hooks may still add objects, which are
    // then simply freed with the rest.
    const std::size_t count = objects_.size();
    // Marking every object first makes destroy() return at once when a hook asks for one of them;
    // no later flush will come to carry such a request out.
    for (std::size_t index = 0; index < count; ++index) {
        objects_[index]->destroyPending_ = true;
    }
    for (std::size_t index = 0; index < count; ++index) {
        runDestroyHooks(*objects_[index]);
    }
    const RaisedFlag freeing(freeing_);
    objects_.clear();
}

// The order matters: objects of a freshly loaded scene get Start and Update in the same frame, and
// destroys come last, so an object that an Update asks to destroy stays valid until the frame
// ends.
void World::step() {
    require(!stepping_, "World::step called from inside a step of the same world");
    const RaisedFlag stepping(stepping_);
    ++frameCount_;
    effects_.clear();
    carryOutSceneLoad();
    startComponents();
    reportContacts();
    deliverButtonPresses();
    deliverPlatformEvents();
    updateComponents();
    runDueRoutines();
    carryOutDestroys();
}

// --- scenes ---

void World::loadScene(std::string_view name) {
    if (!scenes_.hasScene(name)) {
        log().write("Scene \"" + std::string(name) + "\" cannot be loaded: there is no such scene");
        return;
    }
    pendingScene_ = std::string(name);
}

Subscription World::onSceneLoaded(std::function<void(const std::string&)> handler) {
    return sceneLoaded_->add(std::move(handler));
}

void World::keepAcrossLoads(GameObject& object) {
    // sceneObjects() reads the flag on roots only, so a child has to leave its parent first;
    // otherwise it would go with the old scene's tree.
    if (object.parent() != nullptr) {
        object.setParent(nullptr, true);
    }
    object.keepAcrossLoads_ = true;
}

void World::carryOutSceneLoad() {
    if (pendingScene_.empty()) {
        return;
    }
    // Emptied before the load, so a loadScene() from a hook or a handler during it is kept for the
    // next frame.
    const std::string name = std::exchange(pendingScene_, {});
    const SceneSpec* spec = nullptr;
    try {
        // Looked up before anything is unloaded: when this throws, the current scene stays. When
        // the build below throws, the old scene is already gone, the new name stands and
        // subscribers are still told.
        spec = &scenes_.scene(name);
    } catch (const LoadError& error) {
        log().write(std::string("Scene \"") + name + "\" cannot be loaded: " + error.what());
        return;
    }
    unloadScene();
    // Requests for kept objects stand; the others are gone with the scene.
    pendingPresses_.clear();
    activeScene_ = name;
    try {
        SceneBuilder(*this, spec->file).build(spec->objects);
    } catch (const LoadError& error) {
        log().write(std::string("Scene \"") + name + "\" failed while loading: " + error.what());
    }
    sceneLoaded_->notify(name);
}

void World::unloadScene() {
    // Hooks of the old scene may create objects while it goes: they belong to
    // the old scene as well, and go in a further round with their own hooks.
    for (std::vector<GameObject*> doomed = sceneObjects(); !doomed.empty(); doomed = sceneObjects()) {
        destroyNow(doomed);
    }
}

std::vector<GameObject*> World::sceneObjects() const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->parent() == nullptr && !object->keepAcrossLoads_) {
            collectSubtree(*object, found);
        }
    }
    return found;
}

// --- objects ---

GameObject& World::createObject(std::string name) {
    require(!freeing_, "an object was created while the destroy flush frees objects");
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    object.awake_ = true;
    objects_.push_back(std::move(owned));
    return object;
}

GameObject& World::instantiate(const Template& objectTemplate) {
    assert(objectTemplate && "instantiate needs a template");
    SceneBuilder builder(*this, "template " + objectTemplate.name);
    GameObject& copy = builder.build(*objectTemplate.spec);
    copy.transform().localPosition = glm::vec3(0.0f);
    copy.transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return copy;
}

void World::destroy(GameObject& object) {
    require(!freeing_, "an object was destroyed while the destroy flush frees objects");
    // Also true for objects in a running flush, which destroyNow() marks before the first hook, so
    // their own hooks cannot queue them again.
    if (object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    pendingDestroys_.emplace_back(&object);
}

GameObject* World::find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->name() == name && object->activeInHierarchy()) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->tag() == tag && object->activeInHierarchy()) {
            found.push_back(object.get());
        }
    }
    return found;
}

bool World::anyActiveWithTag(std::string_view tag) const {
    return std::any_of(objects_.begin(), objects_.end(), [tag](const auto& object) {
        return object->tag() == tag && object->activeInHierarchy();
    });
}

void World::carryOutDestroys() {
    if (pendingDestroys_.empty()) {
        return;  // most frames: nothing to free, no list to walk
    }
    std::vector<GameObject*> doomed;
    for (const Ref<GameObject>& request : pendingDestroys_) {
        if (GameObject* object = request.get()) {
            collectSubtree(*object, doomed);
        }
    }
    pendingDestroys_.clear();
    destroyNow(doomed);
}

// Works in rounds. Say a hook of A asks for B: the first round marks A removed, runs its hooks,
// finds B in pendingDestroys_ and makes it the next doomed list; the second round does the same
// for B, and the loop ends once hooks ask for nothing new. Freeing waits until the rounds are
// over, so the pointers in both lists stay valid and hooks can still reach objects that went
// earlier.
void World::destroyNow(std::vector<GameObject*> doomed) {
    // A subtree may hold objects asked for on their own as well.
    std::sort(doomed.begin(), doomed.end());
    // With a parent and its child both requested, the child is collected twice; sorting puts equal
    // pointers side by side so that one is left and its hooks run once.
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    std::vector<GameObject*> removed;
    while (!doomed.empty()) {
        for (GameObject* object : doomed) {
            object->destroyPending_ = true;
            object->removed_ = true;
        }
        for (GameObject* object : doomed) {
            runDestroyHooks(*object);
        }
        removed.insert(removed.end(), doomed.begin(), doomed.end());
        // Hooks may ask for more objects to go: they go in this same flush,
        // with their own hooks, rather than vanishing unannounced.
        doomed.clear();
        for (const Ref<GameObject>& request : pendingDestroys_) {
            GameObject* object = request.get();
            if (object != nullptr && !object->removed_) {
                collectSubtree(*object, doomed);
            }
        }
        std::erase_if(pendingDestroys_, [](const Ref<GameObject>& request) {
            return request.get() == nullptr || request.get()->removed_;
        });
        // A subtree can still list children removed in an earlier round, as they stay attached
        // until dropFromParents().
        std::erase_if(doomed, [](const GameObject* object) { return object->removed_; });
        std::sort(doomed.begin(), doomed.end());
        doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    }
    // This reads the parent and the mark of each removed object, so it has to come before they are
    // freed.
    dropFromParents(removed);
    freeRemoved();
}

void World::dropFromParents(const std::vector<GameObject*>& removed) {
    // One pass over each parent that stays, however many of its children go.
    std::vector<GameObject*> parents;
    for (const GameObject* object : removed) {
        GameObject* parent = object->parent();
        if (parent != nullptr && !parent->removed_) {
            parents.push_back(parent);
        }
    }
    std::sort(parents.begin(), parents.end());
    parents.erase(std::unique(parents.begin(), parents.end()), parents.end());
    for (GameObject* parent : parents) {
        std::erase_if(parent->children_, [](const Ref<GameObject>& child) {
            const GameObject* below = child.get();
            return below != nullptr && below->removed_;
        });
    }
}

void World::freeRemoved() {
    // Every hook has run; destructors may not change the list being erased.
    const RaisedFlag freeing(freeing_);
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return object->removed_; });
}

void World::runDestroyHooks(GameObject& object) {
    for (std::size_t slot = 0; slot < object.components_.size(); ++slot) {
        Component& component = *object.components_[slot];
        // OnDisable goes only to components still live, and the flag drops first, so the hook
        // already finds its component off. OnDestroy follows whether the component was live or
        // not.
        if (component.live_) {
            component.live_ = false;
            component.OnDisable();
        }
        component.OnDestroy();
    }
}

// --- frame phases ---

void World::startComponents() {
    if (!startsMayBeDue_) {
        return;
    }
    // Lowered before the pass, not after it, so that a component going live in a Start raises it
    // again for the next frame.
    startsMayBeDue_ = false;
    // Objects made by a Start lie past this count and wait for the next frame's pass; until then
    // started_ keeps Update from reaching them.
    const std::size_t count = objects_.size();
    for (std::size_t index = 0; index < count; ++index) {
        GameObject& object = *objects_[index];
        for (std::size_t slot = 0; slot < object.components_.size(); ++slot) {
            Component& component = *object.components_[slot];
            if (component.live_ && !component.started_) {
                component.started_ = true;
                component.Start();
            }
        }
    }
}

void World::reportContacts() {
    for (const ContactOwners& begin : contacts_->begins(objects_)) {
        const auto report = [](GameObject& self, GameObject& other) {
            for (std::size_t slot = 0; slot < self.components_.size(); ++slot) {
                // Asked again before each component, because an OnCollisionEnter may switch off
                // either collider; the remaining components then hear nothing of the contact.
                if (!colliderOn(self) || !colliderOn(other)) {
                    return;
                }
                Component& component = *self.components_[slot];
                if (component.live_ && component.started_) {
                    component.OnCollisionEnter(other);
                }
            }
        };
        report(*begin.first, *begin.second);
        report(*begin.second, *begin.first);
    }
}

void World::deliverButtonPresses() {
    std::vector<Ref<GameObject>> presses;
    // Swapped out, so a press made by a handler lands in the emptied list and waits for the next
    // frame.
    presses.swap(pendingPresses_);
    for (const Ref<GameObject>& press : presses) {
        GameObject* object = press.get();
        if (object == nullptr || !object->activeInHierarchy() || !object->button) {
            continue;
        }
        const Button& button = *object->button;
        // A copy, since a handler may change the button's own lists while they are being walked. A
        // button that is not interactable still answers, through onLockedClick.
        const std::vector<ButtonBinding> bindings = button.interactable ? button.onClick : button.onLockedClick;
        for (const ButtonBinding& binding : bindings) {
            Component* target = binding.target.get();
            if (target == nullptr || !target->gameObject().activeInHierarchy()) {
                continue;
            }
            Fields fields;
            target->describe(fields);
            if (const Handler* handler = fields.findHandler(binding.handler)) {
                handler->call(binding.argument);
            }
        }
    }
}

void World::deliverPlatformEvents() { services_.advertising.deliverEvents(); }

void World::updateComponents() {
    const std::size_t count = objects_.size();
    for (std::size_t index = 0; index < count; ++index) {
        GameObject& object = *objects_[index];
        for (std::size_t slot = 0; slot < object.components_.size(); ++slot) {
            Component& component = *object.components_[slot];
            if (component.live_ && component.started_) {
                component.Update();
            }
        }
    }
}

// Routines that must wait go back to routines_, next to those asked for by a run(). Asked in frame
// 10, waitFrames(owner, 2) has firstFrame 11: frame 10 leaves it alone, frame 11 takes framesLeft
// to 1, and frame 12 takes it to 0 and runs it.
void World::runDueRoutines() {
    std::vector<Routine> waiting;
    waiting.swap(routines_);
    for (Routine& routine : waiting) {
        if (!routine.owner) {
            continue;
        }
        if (routine.firstFrame > frameCount_) {
            routines_.push_back(std::move(routine));  // asked in this very frame
            continue;
        }
        --routine.framesLeft;
        routine.secondsLeft -= pacing_.deltaTime;
        // Both counts must be used up, and each kind of wait starts with the other at zero. With a
        // deltaTime of 0.25, waitSeconds(owner, 0.5) asked in frame 10 runs in frame 12, when
        // framesLeft is already -2.
        if (routine.framesLeft <= 0 && routine.secondsLeft <= 0.0) {
            routine.run();
        } else {
            routines_.push_back(std::move(routine));
        }
    }
}

// --- interface, routines, focus ---

bool World::pressButton(GameObject& object) {
    if (InputListener* listener = input().listener()) {
        listener->buttonPressed(object.name());
    }
    return queuePress(object);
}

bool World::queuePress(GameObject& object) {
    if (!object.button) {
        return false;
    }
    pendingPresses_.emplace_back(&object);
    return true;
}

bool World::pressButton(std::string_view objectName) {
    // The listener is told before the lookup, so it also hears of names that match no object.
    // Further down queuePress() is called rather than the other overload, which would tell the
    // listener a second time.
    if (InputListener* listener = input().listener()) {
        listener->buttonPressed(objectName);
    }
    GameObject* object = find(objectName);
    return object != nullptr && queuePress(*object);
}

void World::waitFrames(Component& owner, int frames, std::function<void()> routine) {
    routines_.push_back(Routine{Ref<Component>(&owner), frameCount_ + 1, frames, 0.0, std::move(routine)});
}

void World::waitSeconds(Component& owner, double seconds, std::function<void()> routine) {
    routines_.push_back(Routine{Ref<Component>(&owner), frameCount_ + 1, 0, seconds, std::move(routine)});
}

void World::setApplicationFocus(bool hasFocus) {
    if (InputListener* listener = input().listener()) {
        listener->focus(hasFocus);
    }
    const std::size_t count = objects_.size();
    for (std::size_t index = 0; index < count; ++index) {
        GameObject& object = *objects_[index];
        for (std::size_t slot = 0; slot < object.components_.size(); ++slot) {
            Component& component = *object.components_[slot];
            // Unlike Update, this also reaches live components that have not had their Start yet.
            if (component.live_) {
                component.OnApplicationFocus(hasFocus);
            }
        }
    }
}

}  // namespace engine
