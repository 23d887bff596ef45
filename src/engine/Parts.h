#pragma once

// The optional engine parts an object can carry besides its components. They
// are plain data: hosts read them to draw and to play, the frame loop reads
// colliders and bodies for contacts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/AssetIds.h"
#include "engine/Handle.h"

namespace engine {

class Component;
class AudioOutput;

/// A mesh drawn with a material. `size` scales the unit-sized mesh into play
/// field units before the object's own scale applies.
struct MeshRenderer {
    std::string mesh = "cube";
    Material material;
    glm::vec3 size{1.0f};
    bool enabled = true;
};

/// An axis-aligned box in the object's own units (scaled by the object's
/// scale). The object's own rotation does not turn it.
struct BoxCollider {
    BoxCollider() = default;
    BoxCollider(glm::vec3 center, glm::vec3 size, bool enabled) : center(center), size(size), enabled(enabled) {}

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    bool enabled = true;
    // The tags of the objects whose contacts this object's components react
    // to; unset: every tag. A contact is reported when either side reacts to
    // the other's tag. Read when the collider comes on.
    std::optional<std::vector<std::string>> reactsTo;
};

/// Marks an object as moving for the contact step; it never integrates the
/// velocity, which the game only ever sets to zero.
struct Rigidbody {
    glm::vec3 velocity{0.0f};
};

/// A perspective camera that frames `frame` (play-field units) at depth 0.
struct Camera {
    float fieldOfView = 40.0f;  // vertical, degrees
    glm::vec2 frame{720.0f, 1280.0f};
    glm::vec4 clearColor{0.05f, 0.06f, 0.12f, 1.0f};
};

/// Where an interface widget sits: `anchor` is a point of the screen (0..1,
/// from the bottom left), `position` an offset from it and `size` the extent,
/// both in reference pixels of a 720 x 1280 screen scaled to fit.
struct UiRect {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

enum class TextAlign { Left, Center, Right };

struct Text {
    std::string text;
    float fontSize = 32.0f;
    glm::vec4 color{1.0f};
    TextAlign align = TextAlign::Center;
};

struct Image {
    SpriteId sprite;
    glm::vec4 color{1.0f};
};

/// One handler a button calls when pressed: a public handler of a component,
/// with an integer argument when the handler takes one.
struct ButtonBinding {
    Ref<Component> target;
    std::string handler;
    int argument = 0;
};

struct Button {
    bool interactable = true;
    std::vector<ButtonBinding> onClick;
    /// A stepper's button: held down, it presses again and again after a
    /// short delay, as phone steppers do.
    bool repeatsWhileHeld = false;
    /// Called instead while the button is not interactable (a locked
    /// stage), so the game can say why nothing opened.
    std::vector<ButtonBinding> onLockedClick{};
};

struct Slider {
    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;
};

/// One voice of the audio output, with its clip, volume and loop flag.
class AudioSource {
public:
    AudioSource(AudioOutput& output);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    ClipId clip;
    float volume = 1.0f;
    bool loop = false;

    /// Plays `clip` from its start, replacing whatever this source played.
    void play();
    void stop();
    bool isPlaying() const;

private:
    AudioOutput& output_;
    int voice_;
};

}  // namespace engine
