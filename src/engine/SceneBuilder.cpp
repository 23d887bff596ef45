#include "engine/SceneBuilder.h"

#include "engine/FieldValues.h"
#include "engine/SceneLibrary.h"
#include "engine/World.h"

namespace engine {

namespace {

// Resolves names among the objects one build made.
class BuildResolver final : public FieldResolver {
public:
    BuildResolver(const std::multimap<std::string, GameObject*>& names, SceneLibrary& library)
        : names_(names), library_(library) {}

    GameObject* object(std::string_view name) override {
        const auto found = names_.find(std::string(name));
        if (found == names_.end()) {
            throw FieldError("no object named \"" + std::string(name) + "\"");
        }
        return found->second;
    }
    Component* component(std::string_view objectName, std::string_view typeName) override {
        Component* component = object(objectName)->getComponent(typeName);
        if (component == nullptr) {
            throw FieldError("object \"" + std::string(objectName) + "\" has no " + std::string(typeName));
        }
        return component;
    }
    Template objectTemplate(std::string_view name) override { return library_.objectTemplate(name); }

private:
    const std::multimap<std::string, GameObject*>& names_;
    SceneLibrary& library_;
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
    for (const auto& [name, object] : names_) {
        object->removed_ = true;
    }
    std::erase_if(world_.objects_, [](const std::unique_ptr<GameObject>& object) { return object->removed_; });
    names_.clear();
    pendingFields_.clear();
    pendingButtons_.clear();
}

GameObject& SceneBuilder::create(const ObjectSpec& spec, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(world_, spec.name);
    GameObject& object = *owned;
    world_.objects_.push_back(std::move(owned));
    names_.emplace(spec.name, &object);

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
        pendingFields_.push_back({&added, &componentSpec, spec.name});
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
    BuildResolver resolver(names_, world_.scenes());
    for (const PendingFields& pending : pendingFields_) {
        Fields fields;
        pending.component->describe(fields);
        for (const auto& [name, value] : pending.spec->fields.items()) {
            const Field* field = fields.findField(name);
            try {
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
    pendingFields_.clear();
    pendingButtons_.clear();
}

void SceneBuilder::wake(const std::vector<GameObject*>& roots) {
    for (const auto& [name, object] : names_) {
        object->awake_ = true;
    }
    for (GameObject* root : roots) {
        root->refreshLive();
    }
}

}  // namespace engine
