/*
 * Keeps a list of timed effects and draws them as coloured quads over the scene. Each draw first
 * takes up the newest world frame: its cues become effects with a burst of particles, and expired
 * ones are dropped. Nothing is moved from frame to frame; position, size and fade are computed
 * from an effect's age, the taken frame minus its birth frame. shake() and blinkedOut() read the
 * same list, so they answer for the frame the last draw took up.
 */
#include "platform/gl/EffectsRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "platform/gl/SceneRenderer.h"

namespace gl {

namespace {

// vCorner runs from -1 to 1 across the quad, so its length is 0 at the centre and 1 at the middle
// of each side. A round quad has faded out by there and leaves its corners clear.
constexpr const char* kVertexMain = R"(
out vec2 vCorner;
void main() {
    placeCorner();
    vCorner = aCorner * 2.0 - 1.0;
}
)";

// Round quads are soft glowing dots; square ones fill (the flash, pieces).
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
uniform vec4 uColor;
uniform float uRound;
out vec4 fragColor;
void main() {
    float glow = mix(1.0, 1.0 - smoothstep(0.25, 1.0, length(vCorner)), uRound);
    fragColor = vec4(uColor.rgb * uColor.a, uColor.a) * glow;
}
)";

constexpr float kPi = 3.14159265f;
// The bolts' own glow, a little fainter.
constexpr glm::vec4 kTrailColor{0.6f, 1.0f, 1.0f, 0.55f};
// The edge of the screen glows red when the craft is hurt, this thick (view
// heights): seen out of the corner of an eye on the craft.
constexpr glm::vec4 kEdgeColor{1.0f, 0.08f, 0.05f, 0.85f};
constexpr float kEdgeThickness = 0.035f;
// The field shakes for this many frames after a hit or a loss.
constexpr float kShakeFrames = 12.0f;
// A hurt craft blinks: out for this many frames, in for as many, and again.
constexpr int kBlinkPhaseFrames = 3;

// Filled by position in lookOf, so a reordered or inserted field must be matched in each row
// there.
struct Look {
    glm::vec4 flash;
    int flashFrames;
    int edgeFrames;  // the red edge of a hit: the craft took damage
    float shake;     // view heights the field shakes by at first
    int blinkFrames;  // the hurt craft blinks this long
    int sparks;
    float sparkSpeed;  // view heights per frame
    glm::vec4 sparkColor;
    int pieces;  // of the craft, in its own colour
    int lifeFrames;
};

// In each row lifeFrames is at least as long as the flash, edge, blink and shake, since these stop
// when the effect is dropped. The empty look for an unlisted kind has a life of 0, so takeUp drops
// it before it is drawn or divided by.
Look lookOf(engine::EffectKind kind) {
    switch (kind) {
        case engine::EffectKind::Hit:
            return {{1.0f, 0.15f, 0.1f, 0.38f}, 10, 28, 0.012f, 24, 14, 0.010f, {1.0f, 0.7f, 0.35f, 1.0f}, 0, 28};
        case engine::EffectKind::Loss:
            return {{1.0f, 0.35f, 0.1f, 0.6f}, 26, 36, 0.02f, 0, 30, 0.016f, {1.0f, 0.75f, 0.3f, 1.0f}, 12, 44};
        case engine::EffectKind::Clear:
            return {{1.0f, 0.95f, 0.6f, 0.45f}, 22, 0, 0.0f, 0, 36, 0.018f, {1.0f, 0.88f, 0.35f, 1.0f}, 0, 34};
    }
    return {};
}

/// A small fixed scatter, so a burst looks natural and the same each time.
float scatter(int index, int salt) {
    // Unsigned arithmetic wraps by definition, so large products are fine. The result goes from 0
    // to 0.999 in steps of a thousandth.
    const std::uint32_t mixed = static_cast<std::uint32_t>(index) * 2654435761u + static_cast<std::uint32_t>(salt) * 40503u;
    return static_cast<float>((mixed >> 8) % 1000u) / 1000.0f;
}

// Scales alpha alone and leaves the colour as it is; the fragment shader does the multiplying of
// colour by alpha.
glm::vec4 premultipliedAlpha(glm::vec4 color, float alpha) { return {glm::vec3(color), color.a * alpha}; }

}  // namespace

std::unique_ptr<EffectsRenderer> EffectsRenderer::create(std::string& error) {
    auto program = ShaderProgram::build(UnitQuad::vertexShader(kVertexMain), kFragment, error);
    if (!program) {
        return nullptr;
    }
    return std::unique_ptr<EffectsRenderer>(new EffectsRenderer(std::move(*program)));
}

// The locations are looked up in program_, not in the moved-from parameter, so program_ must stay
// declared before them.
EffectsRenderer::EffectsRenderer(ShaderProgram program)
    : program_(std::move(program)),
      rectLocation_(program_.uniform("uRect")),
      viewSizeLocation_(program_.uniform("uViewSize")),
      colorLocation_(program_.uniform("uColor")),
      roundLocation_(program_.uniform("uRound")) {}

EffectsRenderer::Effect EffectsRenderer::makeEffect(const engine::EffectCue& cue, glm::vec2 origin,
                                                    std::uint64_t frame) {
    const Look look = lookOf(cue.kind);
    // Filled by position: the order must follow the fields of Effect, where several neighbours
    // share a type and a swap would still compile.
    Effect effect{frame,       look.lifeFrames, origin,      look.flash, look.flashFrames, look.edgeFrames,
                  look.shake,  look.blinkFrames, cue.subject, {}};
    const int salt = static_cast<int>(cue.kind);
    for (int i = 0; i < look.sparks; ++i) {
        // Each spark gets an equal slice of the circle and a random place within it, so the burst
        // is uneven but leaves no side empty. With 14 sparks a slice is about 26 degrees.
        const float angle = 2.0f * kPi * (static_cast<float>(i) + scatter(i, salt)) / static_cast<float>(look.sparks);
        const float speed = look.sparkSpeed * (0.55f + 0.45f * scatter(i, salt + 7));
        effect.particles.push_back(
            {glm::vec2(std::cos(angle), std::sin(angle)) * speed, 0.010f + 0.008f * scatter(i, salt + 3), look.sparkColor});
    }
    for (int i = 0; i < look.pieces; ++i) {
        const float angle = 2.0f * kPi * (static_cast<float>(i) + 0.5f * scatter(i, 11)) / static_cast<float>(look.pieces);
        const float speed = 0.004f + 0.004f * scatter(i, 13);
        glm::vec4 color = cue.color;
        color.a = 1.0f;
        // The negative size marks a piece; drawEffect takes the absolute value and draws it
        // square.
        effect.particles.push_back({glm::vec2(std::cos(angle), std::sin(angle)) * speed, -(0.012f + 0.01f * scatter(i, 17)),
                                    color});
    }
    return effect;
}

void EffectsRenderer::takeUp(const engine::World& world, const PixelRect& view) {
    if (world.frameCount() == takenFrame_) {
        return;
    }
    // Marked as taken even when the view is empty, so cues seen then are not taken up by a later
    // draw of the same frame.
    takenFrame_ = world.frameCount();
    const auto& cues = world.effects().posted();
    if (!cues.empty() && view.width > 0.0f && view.height > 0.0f) {
        const CameraFraming framing = SceneRenderer::framingOf(world);
        for (const engine::EffectCue& cue : cues) {
            const glm::vec2 pixel = framing.project(cue.position, {view.width, view.height});
            // Stored as fractions of the view, so a running effect keeps its place when the window
            // is resized.
            effects_.push_back(makeEffect(cue, {pixel.x / view.width, pixel.y / view.height}, takenFrame_));
        }
    }
    // An effect with a life of 28 is drawn at ages 0 to 27. The subtraction is unsigned: should
    // the frame count start over, older effects get a huge age and go too.
    std::erase_if(effects_, [&](const Effect& effect) {
        return takenFrame_ - effect.bornFrame >= static_cast<std::uint64_t>(effect.lifeFrames);
    });
}

void EffectsRenderer::draw(const engine::World& world, const ViewLayout& layout) {
    const PixelRect view = layout.view();
    takeUp(world, view);
    trails_.update(world, view);
    if (effects_.empty() && trails_.streaks().empty()) {
        return;
    }
    quad_.beginOverlay(view);
    program_.use();
    glUniform2f(viewSizeLocation_, view.width, view.height);
    for (const BoltTrails::Streak& streak : trails_.streaks()) {
        drawQuad(streak.centre, streak.size, kTrailColor, true);
    }
    for (const Effect& effect : effects_) {
        drawEffect(effect, view);
    }
    UnitQuad::endOverlay();
}

glm::vec2 EffectsRenderer::shake() const {
    glm::vec2 offset(0.0f);
    for (const Effect& effect : effects_) {
        const float age = static_cast<float>(takenFrame_ - effect.bornFrame);
        // Falls from 1 at birth to 0 at age 12. Effects running together add up their shakes.
        const float left = 1.0f - age / kShakeFrames;
        if (effect.shake > 0.0f && left > 0.0f) {
            // A few quick swings that die away, mostly sideways.
            offset += effect.shake * left * glm::vec2(std::sin(age * 2.1f), 0.5f * std::cos(age * 2.9f));
        }
    }
    return offset;
}

const engine::GameObject* EffectsRenderer::blinkedOut() const {
    for (const Effect& effect : effects_) {
        const auto age = static_cast<int>(takenFrame_ - effect.bornFrame);
        // Out at ages 0 to 2, in at 3 to 5, and so on; a hit's 24 frames end on a visible phase.
        if (age < effect.blinkFrames && (age / kBlinkPhaseFrames) % 2 == 0) {
            return effect.subject.get();
        }
    }
    return nullptr;
}

void EffectsRenderer::drawEdge(const Effect& effect, const PixelRect& view, float age) const {
    // Also returns for effects without an edge, before edgeFrames can be a zero divisor.
    if (age >= static_cast<float>(effect.edgeFrames)) {
        return;
    }
    // Two pulses, the first the strongest.
    const float left = 1.0f - age / static_cast<float>(effect.edgeFrames);
    // The cosine makes two turns in the edge's time. For 28 frames the pulse is 1 at age 0, 0.1 at
    // 7 and 1 again at 14, where the fade has halved it.
    const float pulse = 0.55f + 0.45f * std::cos(age * 2.0f * kPi / (static_cast<float>(effect.edgeFrames) / 2.0f));
    const glm::vec4 color = premultipliedAlpha(kEdgeColor, left * pulse);
    const float thickness = kEdgeThickness * view.height;
    drawQuad({view.width * 0.5f, thickness * 0.5f}, {view.width, thickness}, color, false);
    drawQuad({view.width * 0.5f, view.height - thickness * 0.5f}, {view.width, thickness}, color, false);
    // The side strips stop short of the top and bottom ones, so the translucent corners are not
    // painted twice.
    drawQuad({thickness * 0.5f, view.height * 0.5f}, {thickness, view.height - 2.0f * thickness}, color, false);
    drawQuad({view.width - thickness * 0.5f, view.height * 0.5f}, {thickness, view.height - 2.0f * thickness}, color,
             false);
}

void EffectsRenderer::drawEffect(const Effect& effect, const PixelRect& view) const {
    const float age = static_cast<float>(takenFrame_ - effect.bornFrame);
    const float life = age / static_cast<float>(effect.lifeFrames);
    drawEdge(effect, view, age);
    if (age < static_cast<float>(effect.flashFrames)) {
        const float strength = 1.0f - age / static_cast<float>(effect.flashFrames);
        // Squared for a quick drop: halfway through a hit's 10 frames the strength is 0.25, giving
        // an alpha of 0.38 * 0.25 = 0.095.
        drawQuad({view.width * 0.5f, view.height * 0.5f}, {view.width, view.height},
                 premultipliedAlpha(effect.flash, strength * strength), false);
    }
    const glm::vec2 origin = effect.origin * glm::vec2(view.width, view.height);
    for (const Particle& particle : effect.particles) {
        // Pieces (negative size) tumble out slowly and stay solid longer.
        const bool piece = particle.size < 0.0f;
        const float size = std::abs(particle.size) * view.height * (piece ? 1.0f : 1.0f - 0.5f * life);
        // Both axes scale by the view height, so a burst spreads in a circle whatever the view's
        // shape.
        const glm::vec2 centre = origin + particle.velocity * view.height * age;
        // At half its life a piece still has 0.75 of its alpha and a spark 0.5.
        const float fade = piece ? 1.0f - life * life : 1.0f - life;
        drawQuad(centre, {size, size}, premultipliedAlpha(particle.color, fade), !piece);
    }
}

// Relies on draw() having bound the program and set the view size. The shader takes the lower left
// corner, hence the half size taken off the centre.
void EffectsRenderer::drawQuad(glm::vec2 centre, glm::vec2 size, glm::vec4 color, bool round) const {
    glUniform4f(rectLocation_, centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y);
    glUniform4f(colorLocation_, color.r, color.g, color.b, color.a);
    glUniform1f(roundLocation_, round ? 1.0f : 0.0f);
    UnitQuad::draw();
}

}  // namespace gl
