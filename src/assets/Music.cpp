/*
 * Writes three looping pieces of music as notes and drum hits on a Sequencer, and lists them as
 * clip recipes. Times are in beats from the start of the loop, so each renderer adds the bar's
 * first beat to the positions inside that bar. Harmony, bass and arpeggio are derived from a chord
 * table, the melody is a list of its own, and finish comes last, once everything has been placed.
 * The loop lengths in the recipes use the same beat and bar constants as the renderers.
 */
#include <array>

#include "assets/ClipRecipes.h"
#include "assets/Sequencer.h"

namespace assets::detail {

namespace {

constexpr int kBeatsPerBar = 4;

// Tempos chosen so that a beat is a whole number of samples and a loop of
// whole bars is exact.
constexpr int samplesPerBeat(int beatsPerMinute) { return kSampleRate * 60 / beatsPerMinute; }

constexpr int kTitleBeat = samplesPerBeat(90);
constexpr int kTitleBars = 4;
constexpr int kPlayBeat = samplesPerBeat(140);
constexpr int kPlayBars = 8;
constexpr int kOverBeat = samplesPerBeat(70);
constexpr int kOverBars = 4;

// The tempos are written out again here, so a changed tempo must be changed in this line too. The
// sample rate is bound as well: 48000 would fail at 140, since 2880000 / 140 is not whole.
static_assert(kSampleRate * 60 % 90 == 0 && kSampleRate * 60 % 140 == 0 && kSampleRate * 60 % 70 == 0);

// One bar of harmony: the bass root and three pad notes (MIDI numbers).
struct Chord {
    // Kept apart from the pad because the pad may be an inversion: {41, {57, 60, 65}} has its
    // root's pitch class, F, on top.
    int root;
    std::array<int, 3> pad;
};

struct MelodyNote {
    // Counted from the start of the loop, not of the bar, so beat 16 opens the fifth bar.
    float beat;
    float beats;
    int midiNote;
};

void playMelody(Sequencer& sequencer, std::span<const MelodyNote> melody, const Instrument& instrument) {
    for (const MelodyNote& note : melody) {
        sequencer.note(note.beat, note.beats, static_cast<float>(note.midiNote), instrument);
    }
}

void playPad(Sequencer& sequencer, float bar, const Chord& chord, const Instrument& instrument) {
    for (const int note : chord.pad) {
        // All three notes start together on the bar's first beat and last the whole bar.
        sequencer.note(bar * kBeatsPerBar, kBeatsPerBar, static_cast<float>(note), instrument);
    }
}

// The chord's notes an octave up, with the root two octaves up on top.
int arpeggioNote(const Chord& chord, int step) {
    // `step` picks one of these four tones, so it must lie in 0 to 3. The top tone is the first
    // pad note plus 24, whatever the root: {57, 60, 65} gives 69, 72, 77, 81.
    const std::array<int, 4> tones = {chord.pad[0] + 12, chord.pad[1] + 12, chord.pad[2] + 12, chord.pad[0] + 24};
    return tones[static_cast<std::size_t>(step)];
}

void renderTitle(std::span<float> loop) {
    // C major, calm: I - vi - IV - V under a singing line and a soft arpeggio.
    constexpr Chord chords[kTitleBars] = {
        {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};
    // The notes follow each other without a gap, and the last one, at beat 15 for one beat, ends
    // exactly with the 16-beat loop.
    constexpr MelodyNote melody[] = {{0, 2, 76},  {2, 1, 74},  {3, 1, 72},  {4, 2, 72},  {6, 1, 76},  {7, 1, 81},
                                     {8, 2, 81},  {10, 1, 79}, {11, 1, 77}, {12, 2, 79}, {14, 1, 77}, {15, 1, 74}};
    // Positions in the chord's tones, not pitches, so one pattern fits every chord.
    constexpr int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 1};
    const Instrument pad{Waveform::Triangle, {0.5f, 0.5f, 0.8f, 0.6f}, 0.09f, 0.0f, 7.0f};
    const Instrument bass{Waveform::Sine, {0.02f, 0.3f, 0.6f, 0.25f}, 0.28f};
    const Instrument bell{Waveform::Sine, {0.004f, 0.4f, 0.0f, 0.1f}, 0.07f};
    const Instrument voice{Waveform::Triangle, {0.06f, 0.2f, 0.7f, 0.18f}, 0.15f, 0.12f};

    Sequencer sequencer(loop, kTitleBeat);
    for (int bar = 0; bar < kTitleBars; ++bar) {
        const Chord& chord = chords[bar];
        const float first = static_cast<float>(bar * kBeatsPerBar);
        playPad(sequencer, static_cast<float>(bar), chord, pad);
        sequencer.note(first, 2, static_cast<float>(chord.root), bass);
        sequencer.note(first + 2, 2, static_cast<float>(chord.root), bass);
        for (int step = 0; step < 8; ++step) {
            // Notes start every half beat but last a whole one, so each overlaps the next. In bar
            // 1, step 3 takes tone 3 of {57, 60, 64}, which is 81, at beat 4 + 1.5 = 5.5.
            sequencer.note(first + step * 0.5f, 1, static_cast<float>(arpeggioNote(chord, arpeggio[step])), bell);
        }
    }
    playMelody(sequencer, melody, voice);
    sequencer.finish(0.62f);
}

void renderPlay(std::span<float> loop) {
    // A minor, driving: i - VI - III - VII twice, sixteenth-note arpeggios,
    // an eighth-note bass, four-beat drums, and a lead in the second half.
    constexpr Chord chords[4] = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
    // The first note falls on beat 16, half of the 32-beat loop, and the last ends on beat 32.
    constexpr MelodyNote lead[] = {{16, 1, 76}, {17, 1, 81}, {18, 1, 84}, {19, 1, 83}, {20, 2, 81}, {22, 1, 77},
                                   {23, 1, 81}, {24, 1, 79}, {25, 1, 76}, {26, 1, 79}, {27, 1, 84}, {28, 2, 83},
                                   {30, 1, 86}, {31, 1, 83}};
    constexpr int arpeggio[8] = {0, 1, 2, 3, 2, 1, 2, 3};
    // Semitones above the chord's root: 12 is the octave and 7 the fifth. Over root 45 the bar
    // runs 45, 45, 57, 45, 45, 57, 52, 57.
    constexpr int bassLine[8] = {0, 0, 12, 0, 0, 12, 7, 12};
    const Instrument arp{Waveform::SoftSquare, {0.003f, 0.08f, 0.35f, 0.03f}, 0.08f, 0.0f, 0.0f, 3500.0f};
    const Instrument bass{Waveform::Saw, {0.005f, 0.1f, 0.7f, 0.04f}, 0.24f, 0.0f, 0.0f, 900.0f};
    const Instrument voice{Waveform::Triangle, {0.02f, 0.15f, 0.7f, 0.1f}, 0.13f, 0.15f, 6.0f};

    Sequencer sequencer(loop, kPlayBeat);
    for (int bar = 0; bar < kPlayBars; ++bar) {
        // Four chords serve eight bars, so the progression is heard twice.
        const Chord& chord = chords[bar % 4];
        const float first = static_cast<float>(bar * kBeatsPerBar);
        for (int step = 0; step < 16; ++step) {
            // The eight-step pattern runs twice in a bar, as sixteen steps of a quarter beat fill
            // four beats.
            const auto note = static_cast<float>(arpeggioNote(chord, arpeggio[step % 8]));
            sequencer.note(first + step * 0.25f, 0.25f, note, arp);
        }
        for (int step = 0; step < 8; ++step) {
            // Slightly shorter than the half-beat spacing, which separates repeated notes of the
            // same pitch.
            sequencer.note(first + step * 0.5f, 0.45f, static_cast<float>(chord.root + bassLine[step]), bass);
        }
        sequencer.kick(first, 0.6f);
        sequencer.kick(first + 2, 0.6f);
        // Every second bar gets an extra, weaker kick half a beat after the third beat, which
        // varies the pattern.
        if (bar % 2 == 1) {
            sequencer.kick(first + 2.5f, 0.4f);
        }
        sequencer.snare(first + 1, 0.35f);
        sequencer.snare(first + 3, 0.35f);
        for (int step = 0; step < 8; ++step) {
            // Odd steps fall between the beats and are the louder ones, giving an off-beat accent.
            sequencer.hat(first + step * 0.5f, step % 2 == 1 ? 0.22f : 0.12f);
        }
    }
    playMelody(sequencer, lead, voice);
    sequencer.finish(0.8f);
}

void renderOver(std::span<float> loop) {
    // A minor, slow: i - iv - VI - V, the major V leading back round.
    constexpr Chord chords[kOverBars] = {
        {45, {57, 60, 64}}, {50, {57, 62, 65}}, {41, {57, 60, 65}}, {40, {56, 59, 64}}};
    constexpr MelodyNote melody[] = {{0, 2, 76}, {2, 1, 74},  {3, 1, 72}, {4, 2, 74},  {6, 1, 77},
                                     {7, 1, 76}, {8, 3, 72},  {11, 1, 69}, {12, 3, 71}, {15, 1, 68}};
    // One step per beat here, and tone 3 is left out, so the arpeggio stays within the three pad
    // notes an octave up.
    constexpr int arpeggio[4] = {0, 1, 2, 1};
    const Instrument pad{Waveform::Triangle, {0.8f, 0.6f, 0.75f, 1.0f}, 0.1f, 0.0f, 6.0f};
    const Instrument bass{Waveform::Sine, {0.05f, 0.5f, 0.7f, 0.5f}, 0.26f};
    const Instrument bell{Waveform::Sine, {0.005f, 0.6f, 0.0f, 0.2f}, 0.05f};
    const Instrument voice{Waveform::Sine, {0.12f, 0.3f, 0.75f, 0.3f}, 0.17f, 0.15f};

    Sequencer sequencer(loop, kOverBeat);
    for (int bar = 0; bar < kOverBars; ++bar) {
        const Chord& chord = chords[bar];
        const float first = static_cast<float>(bar * kBeatsPerBar);
        playPad(sequencer, static_cast<float>(bar), chord, pad);
        sequencer.note(first, kBeatsPerBar, static_cast<float>(chord.root), bass);
        for (int step = 0; step < 4; ++step) {
            // Each note lasts half a beat into the next.
            sequencer.note(first + step, 1.5f, static_cast<float>(arpeggioNote(chord, arpeggio[step])), bell);
        }
    }
    playMelody(sequencer, melody, voice);
    sequencer.finish(0.6f);
}

// Each length is samples per beat times beats times bars, and must cover the bars its renderer
// writes. The play loop's 32 beats at 140 last as long as the 16 beats at 70, about 13.7 seconds.
constexpr ClipRecipe kMusic[] = {
    {"music_title", kTitleBeat * kBeatsPerBar * kTitleBars, renderTitle},
    {"music_play", kPlayBeat * kBeatsPerBar * kPlayBars, renderPlay},
    {"music_over", kOverBeat * kBeatsPerBar * kOverBars, renderOver},
};

}  // namespace

std::span<const ClipRecipe> musicRecipes() { return kMusic; }

}  // namespace assets::detail
