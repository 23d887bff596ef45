#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SettingsTestSupport.h"

// Two copies of the game saving into one data folder: neither may lose the
// other's save, whether the other starts, saves or is killed meanwhile.

namespace settings_test {
namespace {

constexpr int kKeys = 200;

void setState(engine::SettingsStore& store, std::int32_t writer, std::int32_t state) {
    for (int key = 0; key < kKeys; ++key) {
        store.setInt("KEY_" + std::to_string(key), state);
    }
    store.setInt("STATE", state);
    store.setInt("WRITER", writer);
}

/// A copy of the game in a child process that saves `saves` times (forever
/// when 0), writing one byte to `lostPipe` for each save that failed.
pid_t startSavingCopy(const fs::path& dataDir, std::int32_t writer, int saves, int lostPipe) {
    const pid_t child = ::fork();
    if (child != 0) {
        return child;
    }
    engine::FileSettingsStore store({.dataDir = dataDir, .log = {}, .timeStamp = {}});
    for (std::int32_t state = writer * 1'000'000; saves == 0 || state < writer * 1'000'000 + saves; ++state) {
        setState(store, writer, state);
        if (!store.save()) {
            const char lost = 1;
            (void)::write(lostPipe, &lost, 1);
        }
    }
    ::_exit(0);
}

int drain(int pipe) {
    int count = 0;
    char buffer[256];
    for (ssize_t read = 0; (read = ::read(pipe, buffer, sizeof buffer)) > 0;) {
        count += static_cast<int>(read);
    }
    return count;
}

class TwoCopiesTest : public SettingsFolderTest {
protected:
    void SetUp() override {
        SettingsFolderTest::SetUp();
        ASSERT_EQ(::pipe2(lostPipe_, O_NONBLOCK | O_CLOEXEC), 0);
        fs::create_directories(dataDir());
    }
    void TearDown() override {
        ::close(lostPipe_[0]);
        ::close(lostPipe_[1]);
        SettingsFolderTest::TearDown();
    }

    /// Empty when the file holds one whole state of one writer.
    std::string problemWithTheFile() {
        logLines.clear();
        const auto store = openStore();
        if (!logLines.empty()) {
            return logLines.front();
        }
        const std::map<std::string, std::int32_t> values = store->snapshot();
        if (values.empty()) {
            return {};  // nothing saved yet
        }
        if (values.size() != kKeys + 2) {
            return "the file holds " + std::to_string(values.size()) + " keys";
        }
        const std::int32_t state = values.at("STATE");
        for (int key = 0; key < kKeys; ++key) {
            if (values.at("KEY_" + std::to_string(key)) != state) {
                return "KEY_" + std::to_string(key) + " is not of state " + std::to_string(state);
            }
        }
        return {};
    }

    int lostSaves() { return drain(lostPipe_[0]); }

    int lostPipe_[2] = {-1, -1};
};

TEST_F(TwoCopiesTest, StartingASecondCopyNeverLosesTheFirstCopysSave) {
    const pid_t saver = startSavingCopy(dataDir(), 1, 400, lostPipe_[1]);
    ASSERT_GT(saver, 0);
    int starts = 0;
    for (int status = 0; ::waitpid(saver, &status, WNOHANG) == 0; ++starts) {
        openStore();  // a start: clears what earlier runs left behind
    }
    EXPECT_GT(starts, 0);
    EXPECT_EQ(lostSaves(), 0) << "over " << starts << " starts";
    EXPECT_EQ(problemWithTheFile(), "");
}

// Kills one copy or the other in the middle of its saves and starts it again,
// round after round. GAPWING_KILL_TRIAL_KILLS sets the number of kills for a
// longer trial than the suite's own.
TEST_F(TwoCopiesTest, KillingEitherCopyLosesAndDamagesNoSave) {
    const char* asked = std::getenv("GAPWING_KILL_TRIAL_KILLS");
    const int kills = asked != nullptr ? std::atoi(asked) : 40;
    std::mt19937 random(11);
    std::uniform_int_distribution<int> microseconds(0, 20'000);
    pid_t copies[2] = {startSavingCopy(dataDir(), 1, 0, lostPipe_[1]), startSavingCopy(dataDir(), 2, 0, lostPipe_[1])};
    int damaged = 0;
    std::string firstDamage;
    for (int kill = 0; kill < kills; ++kill) {
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        const int victim = kill % 2;
        ::kill(copies[victim], SIGKILL);
        int status = 0;
        ::waitpid(copies[victim], &status, 0);
        if (const std::string problem = problemWithTheFile(); !problem.empty()) {
            firstDamage = firstDamage.empty() ? problem : firstDamage;
            ++damaged;
        }
        copies[victim] = startSavingCopy(dataDir(), victim + 1, 0, lostPipe_[1]);
    }
    for (const pid_t copy : copies) {
        ::kill(copy, SIGKILL);
        int status = 0;
        ::waitpid(copy, &status, 0);
    }
    const int lost = lostSaves();
    RecordProperty("Kills", kills);
    RecordProperty("LostSaves", lost);
    RecordProperty("DamagedFiles", damaged);
    std::printf("kill trial: %d kills, %d lost saves, %d damaged files\n", kills, lost, damaged);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(damaged, 0) << firstDamage;
    EXPECT_EQ(problemWithTheFile(), "");
}

}  // namespace
}  // namespace settings_test
