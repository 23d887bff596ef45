// The replays folder: the newest runs are kept, older ones go; each stage's
// best run stays however old, until a better one comes or the game changes.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/common/ReplayShelf.h"

namespace {

const platform::GameIdentity kGame{"1.0", "00000000000000aa"};

class ReplayShelfTest : public ::testing::Test {
protected:
    // The process id and test name keep tests running side by side out of each other's folders.
    // Anything left under the same name is removed first, and the folder is not created here, so
    // the shelf has to make it.
    ReplayShelfTest()
        : folder_(std::filesystem::temp_directory_path() /
                  ("gapwing-shelf-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(folder_);
    }
    ~ReplayShelfTest() override {
        // The error_code form reports failure without throwing; an exception leaving a destructor
        // would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // The replay has no events; its frame count serves as a label, so framesIn can tell which run
    // ended up in which file.
    static platform::Replay run(std::int64_t frames, std::map<std::string, std::int32_t> best = {}) {
        platform::Replay replay;
        replay.start.game = kGame;
        replay.frames = frames;
        replay.bestScores = std::move(best);
        return replay;
    }
    /// The frames of the replay in `name`, or -1 when it is not there or unreadable.
    std::int64_t framesIn(const std::string& name, const platform::GameIdentity& game = kGame) const {
        const platform::ReplayRead read = platform::readReplay(folder_ / name, game);
        return read.replay ? read.replay->frames : -1;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives entries in no specified order, so the names are sorted before
        // they are compared with a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Filled by the shelf's log callback, and read only after waitUntilWritten has returned.
    std::vector<std::string> logged_;
    std::filesystem::path folder_;
};

TEST_F(ReplayShelfTest, KeepsTheNewestRunsAndEachStagesBest) {
    {
        platform::ReplayShelf shelf(folder_, kGame, [this](const std::string& line) { logged_.push_back(line); });
        shelf.put(run(1, {{"Stage1", 500}}));
        // With the first put this makes kKeptRuns + 3 runs. The file names below take kKeptRuns to
        // be 20: of runs 1 to 23, the newest 20 are 4 to 23, so run-3 is gone and run-4 stays.
        // Stage2's score rises with each run, so its best is always the newest, while Stage1's 100
        // never beats 500.
        for (int frames = 2; frames <= platform::ReplayShelf::kKeptRuns + 3; ++frames) {
            shelf.put(run(frames, {{"Stage1", 100}, {"Stage2", frames}}));
        }
        shelf.waitUntilWritten();
        EXPECT_EQ(shelf.bestScores().at("Stage1"), 500);
        EXPECT_EQ(shelf.bestScores().at("Stage2"), platform::ReplayShelf::kKeptRuns + 3);
    }
    EXPECT_EQ(logged_, std::vector<std::string>{});
    EXPECT_EQ(framesIn("run-3.replay"), -1);
    EXPECT_EQ(framesIn("run-4.replay"), 4);
    EXPECT_EQ(framesIn("run-23.replay"), 23);
    EXPECT_EQ(framesIn("last.replay"), 23);
    EXPECT_EQ(framesIn("best-Stage1.replay"), 1);  // the first run's 500, though it is long gone from the runs
    EXPECT_EQ(framesIn("best-Stage2.replay"), 23);
    // The three files beyond the kept runs are last.replay and the two best files.
    EXPECT_EQ(files().size(), static_cast<std::size_t>(platform::ReplayShelf::kKeptRuns) + 3);

    // A shelf opened later knows the bests and numbers on.
    platform::ReplayShelf later(folder_, kGame, [this](const std::string& line) { logged_.push_back(line); });
    // One point short of the 500 that only the earlier shelf was given, so the best must have been
    // read back from the folder. The file number likewise goes on from 23 to 24.
    later.put(run(99, {{"Stage1", 499}}));
    later.waitUntilWritten();
    EXPECT_EQ(later.bestScores().at("Stage1"), 500);
    EXPECT_EQ(framesIn("best-Stage1.replay"), 1);
    EXPECT_EQ(framesIn("run-24.replay"), 99);
}

// A page puts the run so far each time it may be closed: each take replaces
// the last in its own file, and a new run after it counts on.
TEST_F(ReplayShelfTest, ALongerTakeOfTheSameRunReplacesItsFile) {
    platform::ReplayShelf shelf(folder_, kGame, [this](const std::string& line) { logged_.push_back(line); });
    shelf.put(run(5));
    // With true, the put overwrites the file of the run put last instead of taking a new number.
    // Run 1 thus goes from 5 to 10 to 30 frames, the put of 7 opens run 2, and 8 replaces it. The
    // best file follows too, as 90 beats 40.
    shelf.put(run(10, {{"Stage1", 40}}), true);
    shelf.put(run(30, {{"Stage1", 90}}), true);
    shelf.put(run(7));
    shelf.put(run(8), true);
    shelf.waitUntilWritten();
    EXPECT_EQ(logged_, std::vector<std::string>{});
    EXPECT_EQ(files(), (std::vector<std::string>{"best-Stage1.replay", "last.replay", "run-1.replay", "run-2.replay"}));
    EXPECT_EQ(framesIn("run-1.replay"), 30);
    EXPECT_EQ(framesIn("best-Stage1.replay"), 30);
    EXPECT_EQ(framesIn("run-2.replay"), 8);
    EXPECT_EQ(framesIn("last.replay"), 8);
}

TEST_F(ReplayShelfTest, ABestRunThisGameCannotPlayIsBeatenByAnyRun) {
    // Only the first field differs from kGame, and that alone must make the old best unplayable.
    const platform::GameIdentity older{"0.9", "00000000000000aa"};
    {
        platform::ReplayShelf shelf(folder_, older, [](const std::string&) {});
        platform::Replay replay = run(7, {{"Stage3", 9000}});
        // run() stamps kGame on every replay, so the older identity has to be set afterwards.
        replay.start.game = older;
        shelf.put(replay);
    }
    platform::ReplayShelf shelf(folder_, kGame, [](const std::string&) {});
    // A score of 10 replaces 9000 because the old best belongs to another game identity.
    shelf.put(run(8, {{"Stage3", 10}}));
    shelf.waitUntilWritten();
    EXPECT_EQ(framesIn("best-Stage3.replay"), 8);
}

TEST_F(ReplayShelfTest, AFolderThatCannotBeMadeIsOneLineAndTheGameGoesOn) {
    std::filesystem::create_directories(folder_);
    // A plain file stands where a parent folder is needed, so creating the folder fails whatever
    // permissions the test runs with.
    std::ofstream(folder_ / "file") << "in the way";
    platform::ReplayShelf shelf(folder_ / "file" / "replays", kGame,
                                [this](const std::string& line) { logged_.push_back(line); });
    shelf.put(run(3, {{"Stage1", 5}}));
    shelf.waitUntilWritten();
    // The put calls for a run file, a last file and a best file, yet the failure is reported once.
    ASSERT_EQ(logged_.size(), 1u);
    EXPECT_TRUE(logged_[0].starts_with("Replay not saved")) << logged_[0];
    EXPECT_EQ(logged_[0].find('\n'), std::string::npos);
}

TEST_F(ReplayShelfTest, AStageNameThatIsNoFileNameGetsNoBestFile) {
    platform::ReplayShelf shelf(folder_, kGame, [](const std::string&) {});
    // The first name would lead out of the folder and the second is empty. Only their best files
    // are left out; the run itself is still saved.
    shelf.put(run(3, {{"../../outside", 5}, {"", 6}}));
    shelf.waitUntilWritten();
    EXPECT_EQ(files(), (std::vector<std::string>{"last.replay", "run-1.replay"}));
}

}  // namespace
