/*
 * Drives the microphone meter through a headless platform and checks the loudness it leaves in a
 * static, which all the tests share. Most tests follow one path: build a platform, add the meter
 * to a fresh object, feed samples or set an amplitude, step the world, then read the static. Order
 * matters, because recording begins when the meter is added, and samples fed before a step are
 * what that step can read. Cases in a loop get a platform each, so no recorded samples pass from
 * one to the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "GameFixture.h"
#include "GamePlatform.h"
#include "player/MicrophoneInput.h"

namespace gametest {
namespace {

using game::MicrophoneInput;

class MicrophoneInputTest : public ::testing::Test {
protected:
    // A squared level cannot be negative, so reading -1 back would mean that nothing has written
    // the static since this point.
    void SetUp() override { MicrophoneInput::MICROPHONE_LOUDNESS = -1.0f; }

    // The audio source goes on before the component, so it is already there when the meter starts
    // recording. The returned reference belongs to the platform's world and must not outlive it.
    static MicrophoneInput& meter(headless::Platform& platform) {
        engine::GameObject& object = platform.world().createObject("MicrophoneInput");
        object.addAudioSource();
        return object.addComponent<MicrophoneInput>();
    }
};

// One row: the constant amplitude recorded and the exact loudness expected. Exact comparison works
// because 0.5 squared is 0.25 without rounding and infinity equals itself.
struct SteadyLevel {
    float amplitude;
    float level;
};

TEST_F(MicrophoneInputTest, LevelIsTheSquareOfThePeakSample) {
    // A broken level (NaN) never counts as loud; an endless one is endlessly loud.
    for (const SteadyLevel row : {SteadyLevel{0.0f, 0.0f}, SteadyLevel{0.5f, 0.25f}, SteadyLevel{-0.5f, 0.25f},
                                  SteadyLevel{1.0f, 1.0f}, SteadyLevel{std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                  SteadyLevel{-std::numeric_limits<float>::infinity(),
                                              std::numeric_limits<float>::infinity()}}) {
        SCOPED_TRACE(row.amplitude);
        headless::Platform platform{gametest::gameConfig()};
        platform.microphone().setAmplitude(row.amplitude);
        meter(platform);
        platform.step();
        EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, 0.0f) << "nothing recorded before the first frame";
        platform.step();
        EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, row.level);
    }
}

TEST_F(MicrophoneInputTest, EveryNewWorldStartsSilentWhateverTheLastOneHeard) {
    {
        headless::Platform loud{gametest::gameConfig()};
        loud.microphone().setAmplitude(0.5f);
        meter(loud);
        loud.stepFrames(2);
        ASSERT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, 0.25f);
    }
    // This world gets no meter and no step, so the zero has to come from tearing down the loud
    // world or building this one, not from a new reading.
    headless::Platform next{gametest::gameConfig()};
    EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, 0.0f) << "before its first frame";
}

TEST_F(MicrophoneInputTest, ASingleHalfScaleSampleInTheWindowGivesAQuarter) {
    headless::Platform platform{gametest::gameConfig()};
    meter(platform);
    platform.step();
    // One sample among silence tells a peak from an average: -0.5 squared is 0.25, while a mean
    // over the window would be far smaller.
    platform.microphone().feed({-0.5f, 0.0f, 0.0f});
    platform.step();
    EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, 0.25f);
}

struct WindowCase {
    const char* name;
    std::vector<float> samples;  // the first samples of a fresh recording
    float level;
};

// The index must be below the count, since the write is unchecked.
std::vector<float> withLoudSampleAt(std::size_t index, std::size_t count) {
    std::vector<float> samples(count, 0.0f);
    samples[index] = 1.0f;
    return samples;
}

TEST_F(MicrophoneInputTest, WindowEndsJustShortOfTheWritePositionAndNeedsMoreThan128Samples) {
    // The three rows fit a window of 128 samples starting at the write position minus 129.
    // Position 128 would start at -1, so nothing is read; position 129 starts at 0 and covers
    // samples 0 to 127, leaving out 128.
    const WindowCase cases[] = {
        {"position_128_reads_nothing", std::vector<float>(128, 1.0f), 0.0f},
        {"position_129_copies_from_sample_0", withLoudSampleAt(0, 129), 1.0f},
        {"position_129_leaves_out_sample_128", withLoudSampleAt(128, 129), 0.0f},
    };
    for (const WindowCase& window : cases) {
        SCOPED_TRACE(window.name);
        headless::Platform platform{gametest::gameConfig()};
        meter(platform);
        platform.microphone().feed(window.samples);
        platform.step();
        EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, window.level);
    }
}

TEST_F(MicrophoneInputTest, TheLoudestSampleCountsWhereverItStandsInTheWindow) {
    // Windows shorter than, equal to and just past a multiple of four samples,
    // the loud one at every place, among quieter ones of either sign.
    for (const int sampleWindow : {1, 3, 4, 6, 9}) {
        for (int loudAt = 0; loudAt < sampleWindow; ++loudAt) {
            SCOPED_TRACE(testing::Message() << "window " << sampleWindow << ", loud sample " << loudAt);
            headless::Platform platform{gametest::gameConfig()};
            MicrophoneInput& input = meter(platform);
            // Set before the first step, so that the first reading already uses this window.
            fieldOf<int>(input, "SAMPLE_WINDOW") = sampleWindow;
            // One sample more than the window puts its start at sample 0. With a window of 4, five
            // samples are fed and 0 to 3 are read, the places loudAt runs through.
            std::vector<float> samples(static_cast<std::size_t>(sampleWindow) + 1, 0.0f);
            for (std::size_t index = 0; index < samples.size(); ++index) {
                samples[index] = index % 2 == 0 ? 0.25f : -0.25f;
            }
            // Missing this sample would give 0.0625, the square of the quieter ones. Being
            // negative, it also catches a peak taken without the absolute value.
            samples[static_cast<std::size_t>(loudAt)] = -0.5f;
            platform.microphone().feed(samples);
            platform.step();
            EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, 0.25f);
        }
    }
}

TEST_F(MicrophoneInputTest, ANegativeWindowOrOneNoShorterThanTheClipReadsAsSilence) {
    constexpr int kClipSamples = 999 * 44100;
    // The extremes probe arithmetic on the window, as INT_MAX + 1 or a negated INT_MIN would
    // overflow an int. The clip length itself is the shortest window that counts as too long.
    for (const int sampleWindow : {-1, INT_MIN, kClipSamples, INT_MAX}) {
        SCOPED_TRACE(sampleWindow);
        headless::Platform platform{gametest::gameConfig()};
        // At full amplitude a window that was read would give 1, so zero shows that it was
        // refused.
        platform.microphone().setAmplitude(1.0f);
        MicrophoneInput& input = meter(platform);
        fieldOf<int>(input, "SAMPLE_WINDOW") = sampleWindow;
        platform.stepFrames(3);
        EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, 0.0f);
    }
}

TEST_F(MicrophoneInputTest, RecordsFromTheFirstDeviceIntoItsAudioSourceWithoutPlayingIt) {
    headless::Platform platform{gametest::gameConfig()};
    // The devices are set before the meter is added, because it picks one and starts recording at
    // once, without a step.
    platform.microphone().setDevices({"Headset", "Built-in"});
    MicrophoneInput& input = meter(platform);
    EXPECT_TRUE(platform.microphone().recording());
    EXPECT_EQ(fieldOf<std::string>(input, "MICROPHONE_DEVICE"), "Headset");
    EXPECT_TRUE(boolField(input, "IS_INITIALIZED"));
    const engine::AudioSource& source = input.gameObject().audioSources().front();
    // Checked first, since two empty clip ids could also compare equal below.
    EXPECT_TRUE(source.clip);
    EXPECT_EQ(source.clip, fieldOf<engine::ClipId>(input, "CLIP_RECORD"));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MicrophoneInputTest, FocusLossStopsAndRegainRestartsButARepeatedGainStartsNothing) {
    headless::Platform platform{gametest::gameConfig()};
    MicrophoneInput& input = meter(platform);
    platform.stepFrames(2);
    const int writtenSoFar = platform.microphone().position("");
    // Without a position above zero, the checks below could not tell a running recording from a
    // restarted one.
    ASSERT_GT(writtenSoFar, 0);

    platform.world().setApplicationFocus(true);
    EXPECT_EQ(platform.microphone().position(""), writtenSoFar) << "no restart while initialised";

    platform.world().setApplicationFocus(false);
    EXPECT_FALSE(platform.microphone().recording());
    EXPECT_FALSE(boolField(input, "IS_INITIALIZED"));
    platform.step();
    EXPECT_EQ(MicrophoneInput::MICROPHONE_LOUDNESS, 0.0f) << "no recording reads as silence";

    platform.world().setApplicationFocus(true);
    EXPECT_TRUE(platform.microphone().recording());
    EXPECT_TRUE(boolField(input, "IS_INITIALIZED"));
    EXPECT_EQ(platform.microphone().position(""), 0) << "a fresh recording";
}

TEST_F(MicrophoneInputTest, DisablingStopsAndEnablingRestartsTheRecording) {
    headless::Platform platform{gametest::gameConfig()};
    MicrophoneInput& input = meter(platform);
    platform.step();
    input.setEnabled(false);
    EXPECT_FALSE(platform.microphone().recording());
    // Unlike a focus loss, which clears this flag, disabling leaves it set, so it does not tell
    // whether a recording is running.
    EXPECT_TRUE(boolField(input, "IS_INITIALIZED")) << "disabling keeps the flag";
    input.setEnabled(true);
    EXPECT_TRUE(platform.microphone().recording());

    platform.world().destroy(input.gameObject());
    // The recording is checked after a full step, so the destroyed object has until the end of
    // that frame to stop it.
    platform.step();
    EXPECT_FALSE(platform.microphone().recording()) << "destroying stops it";
}

}  // namespace
}  // namespace gametest
