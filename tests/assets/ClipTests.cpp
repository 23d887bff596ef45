/*
 * Checks the built-in sound clips: the list of names, the samples made for each, and the reported
 * lengths. The tests walk clipNames, build clips with makeClip and compare them with what
 * clipSeconds and hasClip say about the same name, so these functions have to change together. No
 * state is shared between tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "assets/Assets.h"

namespace {

// rfind with position 0 can match only at the start, so this tests the prefix without searching
// the rest of the name.
bool isMusic(const std::string& name) { return name.rfind("music_", 0) == 0; }

TEST(Clips, NamesListEveryClipTheGameUses) {
    const std::set<std::string> expected = {"sfx_attack", "sfx_dead",    "sfx_hit",    "sfx_orb",
                                            "sfx_button", "music_title", "music_play", "music_over"};
    const auto& names = assets::clipNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);
    EXPECT_EQ(names.size(), expected.size()) << "a name is listed twice";
}

// Audible, unclipped, exactly as long as clipSeconds says (the headless audio
// clock relies on it), and silent at both ends: no click when a sound starts
// or stops, and no click where a music loop joins itself.
TEST(Clips, EveryClipIsAudibleCleanAndAsLongAsReported) {
    for (const auto& name : assets::clipNames()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(assets::hasClip(name));
        const assets::SoundData clip = assets::makeClip(name);
        ASSERT_EQ(clip.sampleRate, 44100);
        ASSERT_FALSE(clip.samples.empty());
        // Compared exactly, so clipSeconds has to agree with the whole number of samples: 5292 /
        // 44100 for a clip of 0.12 seconds, for example.
        EXPECT_EQ(static_cast<double>(clip.samples.size()) / clip.sampleRate, assets::clipSeconds(name));

        double energy = 0.0;
        float peak = 0.0f;
        for (const float sample : clip.samples) {
            ASSERT_TRUE(std::isfinite(sample));
            energy += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip.samples.size())), 0.02) << "too quiet";
        EXPECT_LT(peak, 0.9f);
        EXPECT_LT(std::abs(clip.samples.front()), 0.01f);
        EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
        // Neighbouring samples never leap: a jump this size is a click.
        float largestStep = 0.0f;
        // A smooth tone stays far below the limit: a 1000 Hz sine of amplitude 0.9 moves at most
        // about 0.13 between samples.
        for (std::size_t i = 1; i < clip.samples.size(); ++i) {
            largestStep = std::max(largestStep, std::abs(clip.samples[i] - clip.samples[i - 1]));
        }
        EXPECT_LT(largestStep, 0.5f);
    }
}

TEST(Clips, LengthsSuitTheirUse) {
    const std::pair<std::string, double> effects[] = {
        {"sfx_attack", 0.12}, {"sfx_dead", 0.9}, {"sfx_hit", 0.2}, {"sfx_orb", 0.35}, {"sfx_button", 0.08}};
    for (const auto& [name, seconds] : effects) {
        // One millisecond is about 44 samples, which leaves room for rounding to whole samples.
        EXPECT_NEAR(assets::clipSeconds(name), seconds, 0.001) << name;
    }
    for (const auto& name : assets::clipNames()) {
        if (isMusic(name)) {
            EXPECT_GE(assets::clipSeconds(name), 8.0) << name;
            EXPECT_LE(assets::clipSeconds(name), 16.0) << name;
        }
    }
}

TEST(Clips, UnknownNameGivesNoSound) {
    EXPECT_FALSE(assets::hasClip("no_such_clip"));
    EXPECT_TRUE(assets::makeClip("no_such_clip").samples.empty());
    EXPECT_EQ(assets::clipSeconds("no_such_clip"), 0.0);
}

}  // namespace
