#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/Parts.h"

namespace engine {

/// A button binding as written in a scene: "Object.Component" and a handler.
struct ButtonBindingSpec {
    std::string objectName;
    std::string componentType;
    std::string handler;
    int argument = 0;
    bool whileLocked = false;  // one of "onLockedClick", not "onClick"

    std::string key() const { return whileLocked ? "button.onLockedClick" : "button.onClick"; }
};

struct AudioSourceSpec {
    ClipId clip;
    float volume = 1.0f;
    bool loop = false;
};

struct ComponentSpec {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

/// One object of a scene or template file, checked and parsed.
struct ObjectSpec {
    std::string name;
    std::string tag = "Untagged";
    bool active = true;
    bool keepAcrossLoads = false;
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};  // Euler degrees
    glm::vec3 scale{1.0f};
    std::optional<MeshRenderer> meshRenderer;
    std::optional<BoxCollider> collider;
    std::optional<Rigidbody> body;
    std::optional<Camera> camera;
    std::optional<UiRect> rect;
    std::optional<Text> text;
    std::optional<Image> image;
    std::optional<Button> button;  // its bindings are in buttonBindings
    std::vector<ButtonBindingSpec> buttonBindings;
    std::optional<Slider> slider;
    std::vector<AudioSourceSpec> audioSources;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
};

/// A whole scene file.
struct SceneSpec {
    std::string name;
    std::string file;
    std::vector<ObjectSpec> objects;
};

}  // namespace engine
