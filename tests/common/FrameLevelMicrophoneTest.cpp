// A real microphone is heard one frame at a time while a run is recorded:
// the levels told to the recording, set again on a scripted microphone,
// give the game the same readings frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/common/FrameLevelMicrophone.h"
#include "platform/common/ScriptedMicrophone.h"

namespace {

using platform::FrameLevelMicrophone;
using platform::ScriptedMicrophone;

constexpr double kStep = 1.0 / 40.0;
constexpr int kRate = 44100;
constexpr int kWindow = 128;

// What the game reads each frame: the loudest square of the newest window.
float gameReads(const engine::Microphone& microphone, const engine::ClipId& clip) {
    const int start = microphone.position("") - (kWindow + 1);
    std::vector<float> window(kWindow);
    if (start < 0 || !microphone.getData(clip, window, start)) {
        return 0.0f;
    }
    float loudest = 0.0f;
    for (const float sample : window) {
        loudest = std::max(loudest, sample * sample);
    }
    return loudest;
}

// A device that takes `peak` at some point of each frame's 1102 samples.
std::vector<float> frameOfSound(float peak, int frame) {
    std::vector<float> samples(1102, peak / 4.0f);
    samples[static_cast<std::size_t>(frame * 37 % 1102)] = frame % 2 == 0 ? peak : -peak;
    return samples;
}

TEST(FrameLevelMicrophone, TheRecordedLevelsPlayBackToTheSameReadingsEveryFrame) {
    ScriptedMicrophone device;  // stands in for the real one: samples arrive, no clock of its own
    std::vector<std::pair<int, float>> told;
    int frame = 0;
    FrameLevelMicrophone heard(device, [&](float amplitude) { told.emplace_back(frame, amplitude); });
    const engine::ClipId clip = heard.start("Simulated microphone", true, 999, kRate);
    ASSERT_FALSE(clip.name.empty());

    const std::vector<float> peaks{0.0f, 0.0f, 0.5f, 0.5f, 0.25f, 0.9f, 0.0f, 0.0f, 0.3f};
    std::vector<float> liveReads;
    for (frame = 1; frame <= static_cast<int>(peaks.size()); ++frame) {
        device.feed(frameOfSound(peaks[static_cast<std::size_t>(frame - 1)], frame));
        heard.beforeStep();
        liveReads.push_back(gameReads(heard, clip));
        heard.afterStep(kStep);
    }
    // Only changes are told, each the loudest sample of its frame.
    ASSERT_EQ(told, (std::vector<std::pair<int, float>>{{3, 0.5f}, {5, 0.25f}, {6, 0.9f}, {7, 0.0f}, {9, 0.3f}}));

    ScriptedMicrophone replayed;
    const engine::ClipId replayClip = replayed.start("Simulated microphone", true, 999, kRate);
    std::size_t next = 0;
    for (frame = 1; frame <= static_cast<int>(peaks.size()); ++frame) {
        for (; next < told.size() && told[next].first == frame; ++next) {
            replayed.setAmplitude(told[next].second);
        }
        EXPECT_EQ(gameReads(replayed, replayClip), liveReads[static_cast<std::size_t>(frame - 1)]) << "frame " << frame;
        replayed.advance(kStep);
    }
    // The game reads what the microphone took over the last step: a level
    // set before frame 6 is read in frame 7.
    EXPECT_FLOAT_EQ(liveReads[5], 0.0625f);
    EXPECT_FLOAT_EQ(liveReads[6], 0.81f);
}

TEST(FrameLevelMicrophone, WithoutTheRealOneThereIsNothingToHearOrTell) {
    ScriptedMicrophone device;
    device.setDevices({});  // switched off, refused or missing: the real one starts nothing
    int told = 0;
    FrameLevelMicrophone heard(device, [&](float) { ++told; });
    const engine::ClipId clip = heard.start("", true, 999, kRate);
    EXPECT_TRUE(clip.name.empty());
    for (int frame = 0; frame < 5; ++frame) {
        heard.beforeStep();
        EXPECT_EQ(gameReads(heard, clip), 0.0f);
        heard.afterStep(kStep);
    }
    EXPECT_EQ(told, 0);
}

TEST(FrameLevelMicrophone, EndingTheRecordingFallsSilentOnce) {
    ScriptedMicrophone device;
    std::vector<float> told;
    FrameLevelMicrophone heard(device, [&](float amplitude) { told.push_back(amplitude); });
    ASSERT_FALSE(heard.start("Simulated microphone", true, 999, kRate).name.empty());
    device.feed(frameOfSound(0.6f, 1));
    heard.beforeStep();
    heard.afterStep(kStep);
    heard.end("Simulated microphone");
    for (int frame = 0; frame < 3; ++frame) {
        heard.beforeStep();
        heard.afterStep(kStep);
    }
    EXPECT_EQ(told, (std::vector<float>{0.6f, 0.0f}));
}

}  // namespace
