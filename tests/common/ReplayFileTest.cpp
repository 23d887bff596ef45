// The replay file's own text: names, messages and numbers of any kind come
// back exactly as they were written.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/common/ReplayFile.h"
#include "platform/common/ReplayRecorder.h"

namespace {

using namespace platform::input_event;

// Goes into the replays that are written and is also handed to the reader, so identity is never
// the reason a read fails here.
const platform::GameIdentity kGame{"1.0", "0123456789abcdef"};

// Builds a replay whose values strain a text format: empty strings beside a lone "-", spaces, line
// breaks, "#" and "%" inside names, and numbers at the ends of their ranges. The seed is the
// largest unsigned 64-bit value, which a signed parse could not hold.
platform::Replay oddReplay() {
    platform::Replay replay;
    platform::ReplayStart& start = replay.start;
    start.game = kGame;
    start.seed = 18446744073709551615ull;
    start.scene = "Stage1";
    start.operatingSystem = "Phone OS / API-24 (#1, 100%)\n";
    start.clock = {2031, 12, 31, 23, 59, 58};
    start.adUnits = {"", "-", {"device one", "\xc3\xa9t\xc3\xa9", "%41"}};
    // The smallest 32-bit integer is spelled as a subtraction because 2147483648 does not fit an
    // int before the minus sign applies.
    start.settings = {{"Coins", -2147483647 - 1}, {"a key with spaces", 2147483647}, {"", 0}};
    replay.frames = 40;
    // ReadsBackExactly picks events out by index, so a new one belongs at the end or the indices
    // there must move too. Frames rise from 1 to 40, the replay's own frame count, and several
    // events share a frame, so their order within it has to survive as well.
    replay.events = {
        {1, 0, Touch{TouchAction::Begin, 3, {0.1f, -1e-7f}}},
        {1, 0, Mouse{MouseAction::Up, std::nullopt}},
        {2, 0, Press{"BUTTON #2 with  spaces "}},
        {2, 0, Ad{engine::AdFormat::Rewarded, Ad::Action::Reward, "", 2.5, "coin%s"}},
        {3, 0, Ad{engine::AdFormat::Banner, Ad::Action::FailLoad, "No fill # at all", 0.0, ""}},
        {3, 0, Ad{engine::AdFormat::Banner, Ad::Action::FailShow, "", 0.0, ""}},
        {4, 0, MicSamples{{0.333333343f, -1.0f, 1.0f}}},
        {4, 0, MicLevel{0.123456791f}},
        {40, 0, Screen{1, 16384}},
    };
    replay.notes = {{0, "a note\nover two lines"}, {40, "-"}};
    return replay;
}

TEST(ReplayFileText, ReadsBackExactly) {
    const platform::Replay written = oddReplay();
    const std::string text = platform::replayText(written);
    const platform::ReplayRead read = platform::parseReplay(text, "odd.replay", kGame);
    ASSERT_TRUE(read.replay) << read.error;
    const platform::Replay& back = *read.replay;
    // Comparing text with text covers fields not checked singly below, but it cannot notice a
    // value dropped while writing, since both texts would lack it. The comparisons with the
    // original values close that gap.
    EXPECT_EQ(platform::replayText(back), text);

    EXPECT_EQ(back.start.seed, written.start.seed);
    EXPECT_EQ(back.start.operatingSystem, written.start.operatingSystem);
    EXPECT_EQ(back.start.clock, written.start.clock);
    EXPECT_EQ(back.start.adUnits.bannerUnitId, "");
    EXPECT_EQ(back.start.adUnits.interstitialUnitId, "-");
    EXPECT_EQ(back.start.adUnits.testDeviceIds, written.start.adUnits.testDeviceIds);
    EXPECT_EQ(back.start.settings, written.start.settings);
    ASSERT_EQ(back.events.size(), written.events.size());
    EXPECT_EQ(std::get<Press>(back.events[2].action).objectName, "BUTTON #2 with  spaces ");
    EXPECT_EQ(std::get<Ad>(back.events[3].action).rewardType, "coin%s");
    EXPECT_EQ(std::get<Ad>(back.events[3].action).amount, 2.5);
    EXPECT_EQ(std::get<Ad>(back.events[4].action).message, "No fill # at all");
    EXPECT_EQ(std::get<Touch>(back.events[0].action).position.y, -1e-7f);
    // A mouse event without a position must stay without one, not come back as a position of
    // zeros.
    EXPECT_FALSE(std::get<Mouse>(back.events[1].action).position.has_value());
    EXPECT_EQ(std::get<MicSamples>(back.events[6].action).samples, std::get<MicSamples>(written.events[6].action).samples);
    EXPECT_EQ(std::get<MicLevel>(back.events[7].action).amplitude, 0.123456791f);
    EXPECT_EQ(back.notes[0].text, "a note\nover two lines");
    EXPECT_EQ(back.notes[1].text, "-");
}

TEST(ReplayFileText, MessagesAreOnePrintableLine) {
    std::string text = platform::replayText(oddReplay());
    // The 12 is the length of "scene Stage1". The new text holds an escape character and an early
    // line break, and the file name passed below has a line break too, so whichever of them the
    // error quotes must be made printable.
    text.replace(text.find("scene Stage1"), 12, "scene \x1b[2J\n");
    const platform::ReplayRead read = platform::parseReplay(text, "bad\nname.replay", kGame);
    ASSERT_FALSE(read.replay);
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
    EXPECT_EQ(read.error.find('\x1b'), std::string::npos) << read.error;
}

}  // namespace

namespace {

// A run can end between steps, with events already heard for a frame that
// never came: its replay holds only what the world saw, and reads back.
TEST(ReplayRecorderEnd, EventsAfterTheLastStepAreLeftOut) {
    platform::ReplayStart start;
    start.game = kGame;
    platform::ReplayRecorder recorder(start);
    // This key is heard before the first step and so belongs to frame 1. The key and the note
    // after stepped() would belong to frame 2, which never comes, so one event and no notes
    // remain.
    recorder.backKey();
    recorder.stepped();
    recorder.backKey();
    recorder.note("heard too late");
    const platform::Replay replay = recorder.replay();
    ASSERT_EQ(replay.events.size(), 1u);
    EXPECT_EQ(replay.events.front().frame, 1);
    EXPECT_TRUE(replay.notes.empty());
    const platform::ReplayRead read = platform::parseReplay(platform::replayText(replay), "run.replay", kGame);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->frames, 1);
}

// A run longer than a replay can hold ends its recording where it still
// fits: the file is under the reader's bound and plays to the cut frame.
TEST(ReplayRecorderEnd, ARunPastTheBoundIsKeptUpToTheFrameThatFits) {
    platform::ReplayStart start;
    start.game = kGame;
    platform::ReplayRecorder recorder(start);
    // Each block has 20,000 samples with long decimals, so 200 frames offer 4,000,000 samples,
    // enough to pass the size bound.
    const platform::input_event::MicSamples block{std::vector<float>(20'000, -0.123456789f)};
    std::int64_t framesPlayed = 0;
    // The loop does not stop when the recorder is full: frames that arrive after the cut must
    // leave the kept part unchanged.
    while (framesPlayed < 200) {
        recorder.record(block);
        recorder.backKey();
        recorder.stepped();
        ++framesPlayed;
    }
    ASSERT_TRUE(recorder.full());
    const std::int64_t cut = recorder.frames();
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, framesPlayed);

    const std::string text = platform::replayText(recorder.replay());
    EXPECT_LE(text.size(), platform::kReplayMaxBytes);
    EXPECT_GT(text.size(), platform::kReplayMaxBytes / 2) << "the cut came far before the bound";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("gapwing-long-run-" + std::to_string(getpid()) + ".replay");
    {
        // The inner block closes the stream, and so flushes it, before the file is read back.
        // Binary mode keeps the bytes the same as the text that was measured.
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    const platform::ReplayRead read = platform::readReplay(file, kGame);
    // Removed ahead of the ASSERT, which leaves the test at once on failure and would leave the
    // file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(read.replay->frames, cut);
    // Every frame recorded one sample block and one back key, so exactly two events per kept frame
    // shows that the cut fell between frames and not inside one.
    ASSERT_EQ(read.replay->events.size(), static_cast<std::size_t>(2 * cut));
    EXPECT_EQ(read.replay->events.back().frame, cut);
}

}  // namespace
