/*
 * Turns specs into live objects in three steps that share created_, pendingFields_ and
 * pendingButtons_. create() makes a tree, parent before children, and queues component fields and
 * button bindings; resolve() then reads the queues, when all objects of the build can be found by
 * name; wake() comes last. A LoadError in the first two steps takes the new objects out of the
 * world again before it goes on to the caller. The queues point into the caller's specs, which
 * must therefore stay in place until build() returns.
 */
#include "engine/SceneBuilder.h"

#include <map>

#include "engine/FieldValues.h"
#include "engine/SceneLibrary.h"
#include "engine/World.h"

namespace engine {

namespace {

// Resolves names among the objects one build made. Most copies of a template
// name nothing, so the names are gathered only when first asked for.
class BuildResolver final : public FieldResolver {
public:
    BuildResolver(const std::vector<GameObject*>& created, SceneLibrary& library)
        : created_(created), library_(library) {}

    GameObject* object(std::string_view name) override {
        const std::multimap<std::string, GameObject*>& names = namesOfCreated();
        const auto found = names.find(std::string(name));
        if (found == names.end()) {
            throw FieldError("no object named \"" + std::string(name) + "\"");
        }
        return found->second;
    }
    Component* component(std::string_view objectName, std::string_view typeName) override {
        Component* component = object(objectName)->getComponent(typeName);
        // Refusing a missing component here keeps a null target out of the button bindings.
        if (component == nullptr) {
            throw FieldError("object \"" + std::string(objectName) + "\" has no " + std::string(typeName));
        }
        return component;
    }
    Template objectTemplate(std::string_view name) override { return library_.objectTemplate(name); }

private:
    // Filled in creation order, so a name that several objects share finds
    // the same one whichever way the build went.
    const std::multimap<std::string, GameObject*>& namesOfCreated() {
        // An empty index means that it was not gathered yet. Once filled it is not extended, so
        // created_ must be complete before the first lookup, which holds because resolve() runs
        // after the last create().
        if (names_.empty()) {
            for (GameObject* object : created_) {
                names_.emplace(object->name(), object);
            }
        }
        return names_;
    }

    const std::vector<GameObject*>& created_;
    SceneLibrary& library_;
    std::multimap<std::string, GameObject*> names_;
};

}  // namespace

SceneBuilder::SceneBuilder(World& world, std::string file) : world_(world), file_(std::move(file)) {}

std::vector<GameObject*> SceneBuilder::build(const std::vector<ObjectSpec>& specs) {
    std::vector<GameObject*> roots;
    try {
        for (const ObjectSpec& spec : specs) {
            roots.push_back(&create(spec, nullptr));
        }
        resolve();
    } catch (const LoadError&) {
        discard();
        throw;
    }
    wake(roots);
    return roots;
}

GameObject& SceneBuilder::build(const ObjectSpec& spec) {
    GameObject* root = nullptr;
    try {
        root = &create(spec, nullptr);
        resolve();
    } catch (const LoadError&) {
        discard();
        throw;
    }
    wake({root});
    return *root;
}

void SceneBuilder::discard() {
    // Nothing of a failed build has woken, so no hook needs to run.
    for (GameObject* object : created_) {
        // Marking first lets one sweep over the world's list take out the whole build.
        object->removed_ = true;
    }
    std::erase_if(world_.objects_, [](const std::unique_ptr<GameObject>& object) { return object->removed_; });
    // The erase destroyed these objects, so the pointers to them and to their components must go
    // too.
    created_.clear();
    pendingFields_.clear();
    pendingButtons_.clear();
}

GameObject& SceneBuilder::create(const ObjectSpec& spec, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(world_, spec.name);
    GameObject& object = *owned;
    // The object joins the world and created_ before the steps below that can throw, so discard()
    // finds even a half-built one. Moving the unique_ptr leaves `object` valid, since the object
    // itself does not move.
    world_.objects_.push_back(std::move(owned));
    created_.push_back(&object);

    object.setTag(spec.tag);
    object.active_ = spec.active;
    object.keepAcrossLoads_ = spec.keepAcrossLoads;
    object.transform().localPosition = spec.position;
    object.transform().localRotation = eulerToQuat(spec.rotation);
    object.transform().localScale = spec.scale;
    object.meshRenderer = spec.meshRenderer;
    object.collider = spec.collider;
    object.body = spec.body;
    object.camera = spec.camera;
    object.rect = spec.rect;
    object.text = spec.text;
    object.image = spec.image;
    // The button's handler lists are filled from buttonBindings, once resolve() can find their
    // targets.
    object.button = spec.button;
    object.slider = spec.slider;
    for (const AudioSourceSpec& sourceSpec : spec.audioSources) {
        AudioSource& source = object.addAudioSource();
        source.clip = sourceSpec.clip;
        source.volume = sourceSpec.volume;
        source.loop = sourceSpec.loop;
    }
    if (parent != nullptr) {
        object.parent_ = Ref<GameObject>(parent);
        parent->children_.emplace_back(&object);
    }
    for (const ComponentSpec& componentSpec : spec.components) {
        std::unique_ptr<Component> component = world_.scenes().components().create(componentSpec.type);
        if (!component) {
            throw LoadError(file_ + ": object \"" + spec.name + "\": unknown component type \"" + componentSpec.type + "\"");
        }
        Component& added = object.addComponent(std::move(component));
        // Fields wait for resolve() because they may name an object that comes later in the file:
        // a field in the first root may refer to the third.
        if (!componentSpec.fields.empty()) {
            pendingFields_.push_back({&added, &componentSpec, spec.name});
        }
    }
    if (!spec.buttonBindings.empty()) {
        pendingButtons_.push_back({&object, &spec});
    }
    for (const ObjectSpec& child : spec.children) {
        create(child, &object);
    }
    return object;
}

void SceneBuilder::resolve() {
    BuildResolver resolver(created_, world_.scenes());
    for (const PendingFields& pending : pendingFields_) {
        Fields fields;
        // The described fields point into the component itself, so readField() writes straight to
        // its members.
        pending.component->describe(fields);
        for (const auto& [name, value] : pending.spec->fields.items()) {
            const Field* field = fields.findField(name);
            try {
                // Thrown inside the try so that the handler below gives it the same place as a bad
                // value, such as: object "Door", field "Lock.key": unknown field.
                if (field == nullptr) {
                    throw FieldError("unknown field");
                }
                readField(*field, value, resolver);
            } catch (const FieldError& error) {
                throw LoadError(file_ + ": object \"" + pending.objectName + "\", field \"" + pending.spec->type + "." +
                                name + "\": " + error.what());
            }
        }
    }
    for (const PendingButton& pending : pendingButtons_) {
        for (const ButtonBindingSpec& binding : pending.spec->buttonBindings) {
            try {
                // A spec with bindings must have a button part, or this dereference has nothing to
                // refer to.
                Button& button = *pending.object->button;
                (binding.whileLocked ? button.onLockedClick : button.onClick)
                    .push_back(ButtonBinding{Ref<Component>(resolver.component(binding.objectName, binding.componentType)),
                                             binding.handler, binding.argument});
            } catch (const FieldError& error) {
                throw LoadError(file_ + ": object \"" + pending.spec->name + "\", field \"" + binding.key() +
                                "\": " + error.what());
            }
        }
    }
    // These entries point into the specs, which the caller may drop after the build.
    pendingFields_.clear();
    pendingButtons_.clear();
}

// Marks the whole build awake before refreshing the first root, so that no object is refreshed
// while another of the same build is still unmarked.
void SceneBuilder::wake(const std::vector<GameObject*>& roots) {
    for (GameObject* object : created_) {
        object->awake_ = true;
    }
    for (GameObject* root : roots) {
        root->refreshLive();
    }
}

}  // namespace engine
