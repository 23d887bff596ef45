#pragma once

// Internal: places notes and drum hits on a beat grid into a loop buffer.
// Everything placed ends by the end of the buffer, so a loop starts and ends
// silent and joins without a click.

#include <span>

#include "assets/Synth.h"

namespace assets::detail {

struct Instrument {
    Waveform wave = Waveform::Sine;
    Envelope envelope;
    float volume = 0.1f;
    float vibratoSemitones = 0.0f;
    /// A second oscillator this many cents sharp, for width; 0 for none.
    float detuneCents = 0.0f;
    /// A one-pole low-pass on the note; 0 leaves it open.
    float cutoffHertz = 0.0f;
};

class Sequencer {
public:
    /// Writes into `loop`, which must start silent; one beat is
    /// `samplesPerBeat` samples.
    Sequencer(std::span<float> loop, int samplesPerBeat);

    void note(float beat, float beats, float midiNote, const Instrument& instrument);
    void kick(float beat, float volume);
    void snare(float beat, float volume);
    void hat(float beat, float volume);

    /// Brings the loop to `peak` and guards its ends.
    void finish(float peak);

private:
    int sampleAt(float beat) const;
    /// How many samples of `seconds` fit before the end of the loop.
    int fitted(int start, float seconds) const;

    std::span<float> loop_;
    int samplesPerBeat_;
    Noise noise_{0x9e3779b9u};
};

}  // namespace assets::detail
