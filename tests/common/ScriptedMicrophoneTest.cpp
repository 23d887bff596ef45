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
            ASSERT_TRUE(microphone.getData({"microphone:Simulated microphone"}, read, offset));
            ASSERT_EQ(read, plain.read(offset, std::size_t(window))) << "run " << run << ", step " << step;
        }
    }
}

}  // namespace
