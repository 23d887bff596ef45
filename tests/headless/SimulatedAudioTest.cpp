#include <gtest/gtest.h>

#include <cmath>

#include "assets/Assets.h"
#include "platform/headless/HeadlessServices.h"

namespace {

using headless::SimulatedAudio;

constexpr double kFrame = 1.0 / 40.0;
const engine::ClipId kOrb{"sfx_orb"};

int framesOf(const engine::ClipId& clip) { return static_cast<int>(std::ceil(assets::clipSeconds(clip.name) / kFrame)); }

void advanceFrames(SimulatedAudio& audio, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        audio.advance(kFrame);
    }
}

// Playing on through the frame before the last of `frames`, and not after it.
void expectPlaysOnFor(SimulatedAudio& audio, int voice, int frames) {
    advanceFrames(audio, frames - 1);
    EXPECT_TRUE(audio.isPlaying(voice));
    advanceFrames(audio, 1);
    EXPECT_FALSE(audio.isPlaying(voice));
}

// A clip plays for its length and then stops, however often its voice was
// played, stopped, looped or released on the way.
TEST(SimulatedAudio, AVoicePlaysItsClipForTheClipsLength) {
    const int length = framesOf(kOrb);
    ASSERT_GT(length, 2);
    SimulatedAudio audio;
    const int voice = audio.createVoice();
    const int other = audio.createVoice();

    audio.play(voice, kOrb, 1.0f, false);
    expectPlaysOnFor(audio, voice, length);

    // Played again halfway: the clip starts over.
    audio.play(voice, kOrb, 1.0f, false);
    advanceFrames(audio, length / 2);
    audio.play(voice, kOrb, 1.0f, false);
    expectPlaysOnFor(audio, voice, length);

    // Stopped and played again before a frame passed.
    audio.play(voice, kOrb, 1.0f, false);
    audio.stop(voice);
    EXPECT_FALSE(audio.isPlaying(voice));
    audio.play(voice, kOrb, 1.0f, false);
    expectPlaysOnFor(audio, voice, length);

    // Looping, it plays on; played once more without the loop, it ends.
    audio.play(voice, kOrb, 1.0f, true);
    audio.play(other, kOrb, 1.0f, false);
    advanceFrames(audio, length * 3);
    EXPECT_TRUE(audio.isPlaying(voice));
    EXPECT_FALSE(audio.isPlaying(other));
    audio.play(voice, kOrb, 1.0f, false);
    advanceFrames(audio, length);
    EXPECT_FALSE(audio.isPlaying(voice));

    // A released voice is gone; the others go on.
    audio.play(voice, kOrb, 1.0f, false);
    audio.play(other, kOrb, 1.0f, false);
    audio.releaseVoice(voice);
    advanceFrames(audio, 1);
    EXPECT_FALSE(audio.isPlaying(voice));
    EXPECT_TRUE(audio.isPlaying(other));
    EXPECT_EQ(audio.playingClips().size(), 1u);
}

}  // namespace
