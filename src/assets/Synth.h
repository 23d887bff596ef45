#pragma once

// Internal: the small synthesiser behind the sound effects and the music:
// oscillators, envelopes, noise and one-pole filters, all deterministic.

#include <cstdint>
#include <span>

namespace assets::detail {

constexpr int kSampleRate = 44100;

constexpr int secondsToSamples(double seconds) { return static_cast<int>(seconds * kSampleRate + 0.5); }

/// Equal temperament, A4 = MIDI note 69 = 440 Hz.
float midiToHertz(float note);

enum class Waveform {
    Sine,
    Triangle,
    SoftSquare,  // a rounded square, hollow and woody
    Saw,         // a few harmonics of a sawtooth, warm rather than buzzy
};

/// One cycle of the waveform at `phase` (in cycles, any value).
float oscillator(Waveform wave, double phase);

/// Attack, decay to a sustain level, and a release that ends exactly at the
/// end of the note, so every note finishes silent.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.05f;

    /// The level `time` seconds into a note `length` seconds long.
    float level(float time, float length) const;
};

/// White noise in -1..1 from a fixed seed.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}
    float next();

private:
    std::uint32_t state_;
};

class Lowpass {
public:
    explicit Lowpass(float cutoffHertz) { setCutoff(cutoffHertz); }
    void setCutoff(float cutoffHertz);
    float process(float input);

private:
    float coefficient_ = 0.0f;
    float state_ = 0.0f;
};

/// Ramps the first and last samples in and out so the clip starts and ends
/// at zero without a click.
void fadeEdges(std::span<float> samples, int fadeInSamples, int fadeOutSamples);
/// Scales the clip so its loudest sample reaches `peak`.
void normalise(std::span<float> samples, float peak);

}  // namespace assets::detail
