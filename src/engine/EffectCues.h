#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/Handle.h"

namespace engine {

class GameObject;

/// What an effect marks: the craft hit, the craft lost, the stage cleared.
enum class EffectKind { Hit, Loss, Clear };

/// A short effect the game asks the hosts to draw (a flash, a burst, the
/// craft breaking up). Drawing only: nothing in the world reads it back.
struct EffectCue {
    EffectKind kind = EffectKind::Hit;
    glm::vec3 position{0.0f};  // world position of what it happened to
    glm::vec4 color{1.0f};     // the colour of what breaks up
    float size = 64.0f;        // its size in play-field units
    Ref<GameObject> subject{};  // what it happened to, when a scene object
};

/// The cues posted during one step of the world. The world clears them when
/// its next step begins, so a host that draws reads them after the step and
/// one that does not (the headless host) never has to.
class EffectCues {
public:
    void post(const EffectCue& cue) { cues_.push_back(cue); }
    const std::vector<EffectCue>& posted() const { return cues_; }
    void clear() { cues_.clear(); }

private:
    std::vector<EffectCue> cues_;
};

}  // namespace engine
