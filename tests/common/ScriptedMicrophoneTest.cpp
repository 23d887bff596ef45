#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/common/ScriptedMicrophone.h"

namespace {

using platform::ScriptedMicrophone;

// The recording as plainly as it can be kept: every sample that arrived,
// the position as a device keeps it, the newest kKeptSamples readable.
class PlainRecording {
public:
    PlainRecording(std::int64_t length, bool loop) : length_(length), loop_(loop) {}

    void arrive(const std::vector<float>& samples) {
        all_.insert(all_.end(), samples.begin(), samples.end());
        written_ = std::min<std::int64_t>(written_ + std::int64_t(samples.size()), loop_ ? INT64_MAX : length_);
    }
    int position() const { return int(written_ % length_); }
    std::vector<float> read(int offset, std::size_t count) const {
        std::vector<float> out(count, 0.0f);
        const std::int64_t newestInClip = (written_ - 1) % length_;
        const auto kept = std::min<std::int64_t>(std::int64_t(all_.size()), ScriptedMicrophone::kKeptSamples);
        for (std::size_t i = 0; i < count; ++i) {
            const std::int64_t at = (offset + std::int64_t(i)) % length_;
            const std::int64_t age = (newestInClip - at + length_) % length_;
            if (written_ > 0 && age < kept && age <= written_ - 1) {
                out[i] = all_[all_.size() - 1 - std::size_t(age)];
            }
        }
        return out;
    }

private:
    std::int64_t length_;
    bool loop_;
    std::vector<float> all_;
    std::int64_t written_ = 0;
};

// Random runs of steady levels, fed blocks and frames, in short clips so that
// the write position wraps (or a one-shot clip fills up), read at windows of
// every size and place: the ring and the steady level give what the plain
// recording holds.
TEST(ScriptedMicrophone, ReadsWhatAPlainRecordingHolds) {
    std::mt19937 random(5);
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int run = 0; run < 200; ++run) {
        const bool loop = run % 4 != 0;
        const int seconds = pick(1, 3);
        const int rate = pick(1, 3) * 4000;
        ScriptedMicrophone microphone;
        ASSERT_TRUE(microphone.start("Simulated microphone", loop, seconds, rate).name.size() > 0);
        PlainRecording plain(std::int64_t(seconds) * rate, loop);
        float amplitude = 0.0f;
        double exact = 0.0;
        for (int step = 0; step < 120; ++step) {
            const int what = pick(0, 9);
            if (what == 0) {
                amplitude = float(pick(-4, 4)) / 4.0f;
                microphone.setAmplitude(amplitude);
            } else if (what == 1) {
                std::vector<float> block(std::size_t(pick(1, 9000)));
                for (float& sample : block) {
                    sample = float(pick(-8, 8)) / 8.0f;
                }
                microphone.feed(block);
                plain.arrive(block);
            } else {
                exact += (1.0 / 40.0) * rate;
                const auto whole = std::int64_t(exact);
                exact -= double(whole);
                microphone.advance(1.0 / 40.0);
                plain.arrive(std::vector<float>(std::size_t(whole), amplitude));
            }
            ASSERT_EQ(microphone.position(""), plain.position()) << "run " << run << ", step " << step;
            const int window = pick(1, 12000);
            const int offset = pick(0, seconds * rate - 1);
            std::vector<float> read(std::size_t(window), 7.0f);
            const engine::ClipId clip{"microphone:Simulated microphone"};
            ASSERT_TRUE(microphone.getData(clip, read, offset));
            ASSERT_EQ(read, plain.read(offset, std::size_t(window))) << "run " << run << ", step " << step;
            // A steady answer stands for every sample it covers, here and
            // in the window just behind the write position, where the game reads.
            const int behind = plain.position() - window - 1;
            for (const int from : {offset, behind}) {
                if (const auto level = microphone.steadyLevel(clip, from, window)) {
                    const std::vector<float> held = plain.read(from, std::size_t(window));
                    ASSERT_TRUE(std::all_of(held.begin(), held.end(), [&](float sample) { return sample == *level; }))
                        << "run " << run << ", step " << step << ", from " << from;
                }
            }
        }
    }
}

// What a reader may skip: a window all of the steady level. Whatever else
// the window holds (fed samples, unwritten or wrapped places) is read sample
// by sample.
TEST(ScriptedMicrophone, TellsASteadyWindowOnlyWhenEverySampleHoldsTheLevel) {
    constexpr int kRate = 1000;  // a clip of 2000 samples
    struct Case {
        const char* what;
        std::vector<float> fed;  // after a second of the level 0.5, and before `advanceSeconds` more
        bool loop;
        double advanceSeconds;
        int offset;  // from the write position
        int count;
        bool steady;
    };
    const std::vector<Case> cases{
        {"a window behind the write position", {}, true, 0.5, -129, 128, true},
        {"one sample, the newest", {}, true, 0.5, -1, 1, true},
        {"the window reaches the newest sample", {}, true, 0.5, -128, 128, true},
        {"the window goes past the newest sample", {}, true, 0.5, -127, 128, false},
        {"the window starts before the clip does", {}, true, 0.5, -1600, 128, false},
        {"fed samples are still in the window", {0.25f, 0.75f}, true, 0.1, -129, 128, false},
        {"fed samples are past", {0.25f, 0.75f}, true, 0.5, -129, 128, true},
        {"the window wraps past the clip's end", {}, true, 1.5, 1400, 200, false},
        {"a one-shot clip not yet full", {}, false, 0.5, -129, 128, true},
        {"an empty window", {}, true, 0.5, -129, 0, false},
    };
    for (const Case& c : cases) {
        ScriptedMicrophone microphone;
        const engine::ClipId clip = microphone.start("Simulated microphone", c.loop, 2, kRate);
        microphone.setAmplitude(0.5f);
        microphone.advance(1.0);
        microphone.feed(c.fed);
        microphone.advance(c.advanceSeconds);
        const int offset = microphone.position("") + c.offset;
        const auto level = microphone.steadyLevel(clip, offset, c.count);
        EXPECT_EQ(level.has_value(), c.steady) << c.what;
        if (level) {
            EXPECT_EQ(*level, 0.5f) << c.what;
        }
        EXPECT_FALSE(microphone.steadyLevel({"microphone:another"}, offset, c.count)) << c.what;
    }
    ScriptedMicrophone fresh;
    EXPECT_FALSE(fresh.steadyLevel({"microphone:Simulated microphone"}, 0, 1)) << "never started";
    const engine::ClipId clip = fresh.start("Simulated microphone", true, 2, kRate);
    EXPECT_FALSE(fresh.steadyLevel(clip, 0, 1)) << "nothing written yet";
}

}  // namespace
