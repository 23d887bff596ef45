/*
 * Mixes synthesised notes and drum hits straight into the caller's loop buffer. Each placing call
 * turns its beat into a sample index, works out how many samples fit before the end, then adds its
 * sound to what is there, so overlapping sounds sum. Snares and hats draw from one noise
 * generator, so their order changes the noise each gets. The sum is not limited as it builds;
 * finish scales the whole loop and belongs after the last placing call.
 */
#include "assets/Sequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::detail {

namespace {

constexpr float kSecondsPerSample = 1.0f / kSampleRate;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Drum hits ramp in over a millisecond and out over three, so even a noise
// burst starts and ends at zero.
float hitRamp(int index, int length) {
    // The lower ramp wins, and length is what fits in the loop, so a hit cut short by the loop's
    // end still fades out.
    const float in = static_cast<float>(index) / (0.001f * kSampleRate);
    const float out = static_cast<float>(length - index) / (0.003f * kSampleRate);
    return std::clamp(std::min(in, out), 0.0f, 1.0f);
}

}  // namespace

Sequencer::Sequencer(std::span<float> loop, int samplesPerBeat) : loop_(loop), samplesPerBeat_(samplesPerBeat) {}

int Sequencer::sampleAt(float beat) const {
    // Rounds to the nearest sample, halves away from zero: with 11025 samples per beat, beat 0.5
    // is 5512.5 and lands on 5513.
    return static_cast<int>(std::lround(beat * static_cast<float>(samplesPerBeat_)));
}

int Sequencer::fitted(int start, float seconds) const {
    const int wanted = secondsToSamples(seconds);
    return std::max(0, std::min(wanted, static_cast<int>(loop_.size()) - start));
}

void Sequencer::note(float beat, float beats, float midiNote, const Instrument& instrument) {
    const int start = sampleAt(beat);
    // Subtracting two rounded grid positions makes a note end exactly where one placed at beat +
    // beats begins. The envelope sees the clamped length, so its release completes inside the
    // loop. A start past the end gives a negative length and adds nothing.
    const int length = std::min(sampleAt(beat + beats), static_cast<int>(loop_.size())) - start;
    const float lengthSeconds = static_cast<float>(length) * kSecondsPerSample;
    const float frequency = midiToHertz(midiNote);
    const float detuneRatio = std::exp2(instrument.detuneCents / 1200.0f);
    Lowpass filter(instrument.cutoffHertz > 0.0f ? instrument.cutoffHertz : 20000.0f);
    double phase = 0.0;
    double detunedPhase = 0.0;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        float step = frequency * kSecondsPerSample;
        if (instrument.vibratoSemitones != 0.0f) {
            // Vibrato fades in so short notes stay steady.
            const float vibrato = instrument.vibratoSemitones * std::min(1.0f, t * 3.0f) * std::sin(kTwoPi * 5.0f * t);
            step *= std::exp2(vibrato / 12.0f);
        }
        // Phase is accumulated in cycles, so vibrato bends the pitch without a jump in the wave.
        phase += step;
        detunedPhase += step * detuneRatio;
        float tone = oscillator(instrument.wave, phase);
        if (instrument.detuneCents != 0.0f) {
            tone = 0.5f * (tone + oscillator(instrument.wave, detunedPhase));
        }
        if (instrument.cutoffHertz > 0.0f) {
            tone = filter.process(tone);
        }
        loop_[start + i] += instrument.volume * instrument.envelope.level(t, lengthSeconds) * tone;
    }
}

void Sequencer::kick(float beat, float volume) {
    const int start = sampleAt(beat);
    const int length = fitted(start, 0.28f);
    double phase = 0.0;
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        // The pitch starts at 155 Hz and sinks towards 45 Hz; after 0.1 seconds it is about 50 Hz.
        phase += (45.0f + 110.0f * std::exp(-t * 30.0f)) * kSecondsPerSample;
        loop_[start + i] += volume * hitRamp(i, length) * std::exp(-t * 10.0f) * oscillator(Waveform::Sine, phase);
    }
}

void Sequencer::snare(float beat, float volume) {
    const int start = sampleAt(beat);
    const int length = fitted(start, 0.2f);
    // Noise kept between 700 Hz and 5 kHz: a snap rather than a hiss.
    Lowpass low(700.0f);
    Lowpass high(5000.0f);
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float white = high.process(noise_.next());
        // Taking away the low-passed copy leaves the part above its cutoff.
        const float rattle = (white - low.process(white)) * std::exp(-t * 20.0f);
        const float body = 0.5f * std::sin(kTwoPi * 190.0f * t) * std::exp(-t * 25.0f);
        loop_[start + i] += volume * hitRamp(i, length) * (rattle + body);
    }
}

void Sequencer::hat(float beat, float volume) {
    const int start = sampleAt(beat);
    const int length = fitted(start, 0.05f);
    Lowpass low(6000.0f);
    Lowpass high(12000.0f);
    for (int i = 0; i < length; ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float white = high.process(noise_.next());
        loop_[start + i] += volume * hitRamp(i, length) * (white - low.process(white)) * std::exp(-t * 70.0f);
    }
}

void Sequencer::finish(float peak) {
    // Scale first: the fades only lower samples, so the loop cannot end up above peak.
    normalise(loop_, peak);
    fadeEdges(loop_, 32, 32);
}

}  // namespace assets::detail
