/*
 * Supplies the building blocks for generated sound: pitch conversion, oscillators, an envelope,
 * noise, a one-pole filter and whole-buffer finishing. Oscillators and the envelope keep no state,
 * so the caller advances phase and time. Noise and the filter carry state from one sample to the
 * next and must be run in sample order.
 */
#include "assets/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::detail {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The sum of sin(k x) / k for k = 1, 1 + stride, ... up to `highest`, with
// the harmonics found by the Chebyshev recurrence rather than one sine each.
float harmonicSeries(float x, int highest, int stride) {
    const float twiceCos = 2.0f * std::cos(x);
    float previous = 0.0f;  // sin((k - 1) x)
    float current = std::sin(x);  // sin(k x)
    float sum = 0.0f;
    for (int k = 1; k <= highest; ++k) {
        // The recurrence needs every harmonic in turn, so skipped ones are still computed; stride
        // 2 up to 7 adds only 1, 3, 5 and 7.
        if ((k - 1) % stride == 0) {
            sum += current / static_cast<float>(k);
        }
        const float next = twiceCos * current - previous;
        previous = current;
        current = next;
    }
    return sum;
}

}  // namespace

float midiToHertz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

float oscillator(Waveform wave, double phase) {
    // Phase counts cycles, and only its fraction matters: 2.25 becomes 0.25, the sine's crest.
    // Reducing it in double keeps precision when a long note has built up many cycles.
    const auto cycle = static_cast<float>(phase - std::floor(phase));
    constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;
    switch (wave) {
    case Waveform::Sine:
        return std::sin(twoPi * cycle);
    case Waveform::Triangle: {
        // Shifted a quarter cycle so that it starts at zero like the sine.
        const float shifted = cycle + 0.25f - std::floor(cycle + 0.25f);
        return 1.0f - 4.0f * std::abs(shifted - 0.5f);
    }
    case Waveform::SoftSquare:
        return harmonicSeries(twoPi * cycle, 7, 2) * 0.9f;
    case Waveform::Saw:
        return harmonicSeries(twoPi * cycle, 5, 1) * 0.6f;
    }
    return 0.0f;
}

float Envelope::level(float time, float length) const {
    if (time < 0.0f || time >= length) {
        return 0.0f;
    }
    // A note shorter than its attack and release shares its length between them.
    const float scale = std::min(1.0f, length / (attack + release));
    // With attack 0.1, release 0.3 and length 0.2, the scale is 0.5, so they become 0.05 and 0.15
    // and fill the note exactly.
    const float attackTime = attack * scale;
    const float releaseTime = release * scale;
    float shape = sustain;
    if (time < attackTime) {
        shape = time / attackTime;
    } else if (time - attackTime < decay) {
        shape = 1.0f + (sustain - 1.0f) * (time - attackTime) / decay;
    }
    const float untilEnd = length - time;
    if (untilEnd < releaseTime) {
        // Multiplying the current shape, not the sustain level, avoids a jump when the release
        // begins during attack or decay.
        shape *= untilEnd / releaseTime;
    }
    return shape;
}

float Noise::next() {
    // These xorshift steps turn zero into zero, so the seed must not be zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

void Lowpass::setCutoff(float cutoffHertz) {
    coefficient_ = 1.0f - std::exp(-static_cast<float>(kTwoPi) * cutoffHertz / kSampleRate);
}

float Lowpass::process(float input) {
    // Moves a fixed fraction of the way to the input, so a steady input is eventually passed at
    // full level.
    state_ += coefficient_ * (input - state_);
    return state_;
}

void fadeEdges(std::span<float> samples, int fadeInSamples, int fadeOutSamples) {
    const int count = static_cast<int>(samples.size());
    for (int i = 0; i < std::min(fadeInSamples, count); ++i) {
        samples[i] *= static_cast<float>(i) / static_cast<float>(fadeInSamples);
    }
    for (int i = 0; i < std::min(fadeOutSamples, count); ++i) {
        // Counts inwards from the end, so the last sample becomes exactly zero.
        samples[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOutSamples);
    }
}

void normalise(std::span<float> samples, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // Silent or empty input is left alone, which avoids dividing by zero.
    if (loudest <= 0.0f) {
        return;
    }
    const float gain = peak / loudest;
    for (float& sample : samples) {
        sample *= gain;
    }
}

}  // namespace assets::detail
