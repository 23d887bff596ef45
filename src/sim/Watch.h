#pragma once

// The simulator's --watch: one value of one scene object, named as
// OBJECT.part (position, rotation, scale, active, tag), OBJECT.Part.field for
// the engine's widgets and parts (Text.text, Image.sprite, Button.interactable,
// Slider.value, BoxCollider.enabled, AudioSource.playing), or
// OBJECT.Component.field for any field a component lists in describe().

#include <optional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/World.h"
#include "sim/SimJson.h"

namespace sim {

struct Watch {
    enum class Kind {
        Position,
        Rotation,
        Scale,
        Active,
        Tag,
        Text,
        Sprite,
        Interactable,
        SliderValue,
        ColliderEnabled,
        AudioPlaying,
        ComponentField,
    };

    std::string text;  // as given on the command line; the key in the output
    std::string objectName;
    Kind kind = Kind::Position;
    std::string componentType;  // ComponentField only
    std::string fieldName;      // ComponentField only
};

/// The watch named by `text`, or an error message. A component field is
/// checked against `components` (the type must exist and list the field);
/// the object is looked up only while the run goes on.
struct WatchParse {
    std::optional<Watch> watch;
    std::string error;
};
WatchParse parseWatch(const std::string& text, const engine::ComponentRegistry& components);

/// The watched value now: null when the object, its part or its component is
/// missing. The object is the first active one of that name, else the first
/// inactive one, so that `active` can be watched going off.
Json readWatch(const Watch& watch, const engine::World& world);

/// Every watched value, keyed by the watch's text, in the order given.
Json readWatches(const std::vector<Watch>& watches, const engine::World& world);

}  // namespace sim
