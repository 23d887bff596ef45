/*
 * Checks a ring buffer that keeps the newest samples of an audio clip: writes move a position
 * along the clip, and reads name clip positions rather than places in the buffer. The tests write
 * samples that count up, so each value read back shows which write it came from. The constructor
 * takes the clip length, whether it loops and how many samples are kept.
 */
#include "platform/common/RecordingRing.h"

#include <numeric>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::RecordingRing;

std::vector<float> ramp(int from, int count) {
    std::vector<float> samples(static_cast<std::size_t>(count));
    std::iota(samples.begin(), samples.end(), static_cast<float>(from));
    return samples;
}

// The -1 fill is a value no test expects, so a slot that read leaves untouched cannot pass for
// silence.
std::vector<float> readAt(const RecordingRing& ring, std::int64_t offset, int count) {
    std::vector<float> out(static_cast<std::size_t>(count), -1.0f);
    ring.read(out, offset);
    return out;
}

TEST(RecordingRing, LoopingPositionRunsThroughTheClipAndStartsAgainAtZero) {
    RecordingRing ring(1000, true, 256);
    ring.write(ramp(0, 999));
    EXPECT_EQ(ring.position(), 999);
    ring.write(ramp(999, 1));
    EXPECT_EQ(ring.position(), 0);
    ring.write(ramp(1000, 130));
    EXPECT_EQ(ring.position(), 130);
}

// Of 150 samples only the first 100 go in. The position rests at 100, one past the end, and
// samples 97 to 99 are not overwritten.
TEST(RecordingRing, ClipThatDoesNotLoopStopsWhenFull) {
    RecordingRing ring(100, false, 256);
    ring.write(ramp(0, 150));
    EXPECT_EQ(ring.position(), 100);
    EXPECT_EQ(readAt(ring, 97, 3), (std::vector<float>{97, 98, 99}));
}

// The meter reads the window that ends just short of the write position.
TEST(RecordingRing, TheNewestSamplesReadBackAtTheirClipPositions) {
    RecordingRing ring(44100 * 999, true, 44100);
    ring.write(ramp(1, 300));
    // 300 - 129 = 171. The ramp starts at 1, so position 171 holds 172 and the window's last
    // position, 298, holds 299.
    const std::int64_t start = ring.position() - (128 + 1);
    const std::vector<float> window = readAt(ring, start, 128);
    EXPECT_EQ(window.front(), 172.0f);
    EXPECT_EQ(window.back(), 299.0f);
}

TEST(RecordingRing, ReadsAcrossTheWrapTakeTheLastLapBeforeZero) {
    RecordingRing ring(1000, true, 256);
    ring.write(ramp(0, 1005));  // positions 0..4 are the new lap's samples 1000..1004
    EXPECT_EQ(readAt(ring, 997, 6), (std::vector<float>{997, 998, 999, 1000, 1001, 1002}));
    EXPECT_EQ(readAt(ring, -2, 3), (std::vector<float>{998, 999, 1000})) << "negative offsets wrap too";
}

TEST(RecordingRing, SamplesNotKeptOrNeverWrittenReadAsSilence) {
    RecordingRing ring(44100 * 999, true, 1000);
    EXPECT_EQ(readAt(ring, 0, 2), (std::vector<float>{0, 0}));
    ring.write(ramp(1, 5000));
    // Positions 4000 to 4999 remain, so 3998 and 3999 read as zero and 4000 gives 4001.
    EXPECT_EQ(readAt(ring, 3998, 3), (std::vector<float>{0, 0, 4001})) << "only the newest 1000 are kept";
    EXPECT_EQ(readAt(ring, 4999, 2), (std::vector<float>{5000, 0})) << "past the write position: not written";
}

}  // namespace
