#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/EffectCues.h"
#include "platform/gl/BoltTrails.h"
#include "platform/gl/ShaderProgram.h"
#include "platform/gl/UnitQuad.h"
#include "platform/gl/ViewLayout.h"

namespace engine {
class World;
class GameObject;
}

namespace gl {

/// Draws the short effects the game posts (engine::EffectCues): a coloured
/// flash over the field and a burst of glowing sparks, with pieces of the
/// craft flying apart on a loss. Effects run on the world's frame count, so
/// they freeze with the game in the background and a frame drawn twice
/// looks the same. Drawn over the scene and under the interface, so the
/// heads-up line stays readable. The craft's bolts get their streaks here
/// too (BoltTrails).
class EffectsRenderer {
public:
    /// The renderer, or nullptr with `error` set when its shader fails.
    static std::unique_ptr<EffectsRenderer> create(std::string& error);
    EffectsRenderer(const EffectsRenderer&) = delete;
    EffectsRenderer& operator=(const EffectsRenderer&) = delete;

    /// Takes up the cues of the world's last step, then draws every effect
    /// still running.
    void draw(const engine::World& world, const ViewLayout& layout);
    /// Effects still running after the last draw.
    int running() const { return static_cast<int>(effects_.size()); }
    /// How far to shake the scene's camera for the running effects, in view
    /// heights (a hit or a loss shakes the field briefly).
    glm::vec2 shake() const;
    /// The hurt object to leave out of this picture, as it blinks after a
    /// hit; nullptr when none.
    const engine::GameObject* blinkedOut() const;

private:
    /// A spark or a piece, in fractions of the view height from its centre.
    struct Particle {
        glm::vec2 velocity;  // per frame
        float size;
        glm::vec4 color;
    };
    struct Effect {
        std::uint64_t bornFrame;
        int lifeFrames;
        glm::vec2 origin;  // fractions of the view, from the bottom left
        glm::vec4 flash;   // its alpha is the flash's strength at birth
        int flashFrames;
        int edgeFrames;  // a red edge round the screen, for a hurt craft
        float shake;     // view heights, at birth
        int blinkFrames;  // its subject blinks this long
        engine::Ref<engine::GameObject> subject;
        std::vector<Particle> particles;
    };

    explicit EffectsRenderer(ShaderProgram program);
    void takeUp(const engine::World& world, const PixelRect& view);
    static Effect makeEffect(const engine::EffectCue& cue, glm::vec2 origin, std::uint64_t frame);
    void drawEffect(const Effect& effect, const PixelRect& view) const;
    void drawEdge(const Effect& effect, const PixelRect& view, float age) const;
    void drawQuad(glm::vec2 centre, glm::vec2 size, glm::vec4 color, bool round) const;

    ShaderProgram program_;
    UnitQuad quad_;
    GLint rectLocation_;
    GLint viewSizeLocation_;
    GLint colorLocation_;
    GLint roundLocation_;
    std::uint64_t takenFrame_ = 0;
    std::vector<Effect> effects_;
    BoltTrails trails_;
};

}  // namespace gl
