/*
 * Synthesises five short effects and lists them in a constant table of name, length in samples and
 * render function. Each renderer overwrites its whole span, deriving time from the sample index,
 * and ends by calling finish, so the levels inside a renderer only set the balance between its
 * parts. Noise generators are local with fixed seeds, so rendering the same length again gives the
 * same samples.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/ClipRecipes.h"
#include "assets/Synth.h"

namespace assets::detail {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kSecondsPerSample = 1.0f / kSampleRate;

// Every effect ramps in over two milliseconds and out over six.
void finish(std::span<float> samples, float peak) {
    // The fades must follow the scaling, or the peak would be measured on samples already lowered.
    // A loudest sample that lies inside a fade therefore ends up below peak.
    normalise(samples, peak);
    fadeEdges(samples, secondsToSamples(0.002), secondsToSamples(0.006));
}

void renderAttack(std::span<float> samples) {
    // A soft laser: a sine and a little triangle sweeping down fast.
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float frequency = 500.0f + 1500.0f * std::exp(-t * 18.0f);
        // Adding up the step for each sample keeps the sweep continuous; multiplying the changing
        // frequency by t would give a different, wrong pitch.
        phase += frequency * kSecondsPerSample;
        // Halving the phase puts the triangle an octave below the sine.
        const float tone = oscillator(Waveform::Sine, phase) + 0.3f * oscillator(Waveform::Triangle, phase * 0.5);
        samples[i] = tone * std::exp(-t * 22.0f);
    }
    finish(samples, 0.55f);
}

void renderDead(std::span<float> samples) {
    // Rumbling noise whose brightness falls away, under a tone dropping from
    // 320 Hz to a low growl.
    Noise noise(0x5eed1234u);
    Lowpass rumble(4000.0f);
    Lowpass body(4000.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float cutoff = 180.0f + 3800.0f * std::exp(-t * 5.0f);
        // Changing the cutoff replaces only the coefficient and keeps the filter's state, so the
        // sweep makes no clicks. It runs from 3980 Hz down to about 222 Hz at 0.9 seconds.
        rumble.setCutoff(cutoff);
        body.setCutoff(cutoff * 0.5f);
        // Two one-pole filters in series cut the highs more steeply than one would.
        const float crackle = body.process(rumble.process(noise.next()));
        const float frequency = 40.0f + 280.0f * std::exp(-t * 3.5f);
        phase += frequency * kSecondsPerSample;
        const float tone = oscillator(Waveform::Triangle, phase);
        samples[i] = 1.6f * crackle * std::exp(-t * 3.5f) + 0.5f * tone * std::exp(-t * 3.0f);
    }
    finish(samples, 0.8f);
}

void renderHit(std::span<float> samples) {
    // A thud with a short bright edge.
    Noise noise(0x0badf00du);
    Lowpass edge(2500.0f);
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float frequency = 70.0f + 170.0f * std::exp(-t * 18.0f);
        phase += frequency * kSecondsPerSample;
        const float thud = oscillator(Waveform::Sine, phase) * std::exp(-t * 16.0f);
        // The noise dies much faster than the thud: after 0.05 seconds it is at about 11% of its
        // start, the thud at 45%.
        const float zap = edge.process(noise.next()) * std::exp(-t * 45.0f);
        samples[i] = thud + 1.2f * zap;
    }
    finish(samples, 0.7f);
}

// One chime: a sine with two soft overtones.
float chime(float frequency, float t, float decayRate) {
    // Lets a caller delay a chime by passing a shifted time; without this, a negative time would
    // make the decay factor grow above one.
    if (t < 0.0f) {
        return 0.0f;
    }
    const float attack = std::min(1.0f, t / 0.004f);
    const float tone = std::sin(kTwoPi * frequency * t) + 0.25f * std::sin(kTwoPi * 2.0f * frequency * t) +
                       0.08f * std::sin(kTwoPi * 3.0f * frequency * t);
    return tone * attack * std::exp(-t * decayRate);
}

void renderOrb(std::span<float> samples) {
    // C6 then G6: a rising fifth.
    const float low = midiToHertz(84.0f);
    const float high = midiToHertz(91.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        // The second note enters 85 milliseconds later, while the first is still ringing at about
        // a quarter of its level.
        samples[i] = 0.8f * chime(low, t, 16.0f) + chime(high, t - 0.085f, 10.0f);
    }
    finish(samples, 0.6f);
}

void renderButton(std::span<float> samples) {
    // A crisp tick: a high ping, a little body and a burst of bright noise.
    Noise noise(0x00c1c4u);
    Lowpass dull(3000.0f);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float white = noise.next();
        // White noise minus its low-passed copy leaves the high part.
        const float bright = white - dull.process(white);
        samples[i] = std::sin(kTwoPi * 1800.0f * t) * std::exp(-t * 70.0f) +
                     0.4f * std::sin(kTwoPi * 600.0f * t) * std::exp(-t * 60.0f) +
                     0.5f * bright * std::exp(-t * 250.0f);
    }
    finish(samples, 0.5f);
}

constexpr ClipRecipe kSoundEffects[] = {
    {"sfx_attack", secondsToSamples(0.12), renderAttack},
    {"sfx_dead", secondsToSamples(0.9), renderDead},
    {"sfx_hit", secondsToSamples(0.2), renderHit},
    {"sfx_orb", secondsToSamples(0.35), renderOrb},
    {"sfx_button", secondsToSamples(0.08), renderButton},
};

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const ClipRecipe> soundEffectRecipes() { return kSoundEffects; }

}  // namespace assets::detail
