/*
 * Checks that a saver killed at a random moment leaves one complete state in the settings file.
 * Each round forks a child that saves rising state numbers, kills it after a random delay, then
 * reopens the store in the parent and compares all keys with STATE. The parent reaps the child
 * before it looks at the folder, so no writer is active during the checks.
 */
#include <chrono>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SettingsTestSupport.h"

namespace settings_test {
namespace {

// Enough keys that a save takes a while, so kills land inside it too.
constexpr int kKeys = 400;

// A complete state: every key holds the state's number.
void setState(engine::SettingsStore& store, std::int32_t state) {
    for (int key = 0; key < kKeys; ++key) {
        store.setInt("KEY_" + std::to_string(key), state);
    }
    store.setInt("STATE", state);
}

// Runs in the child until it is killed.
[[noreturn]] void saveForever(const fs::path& dataDir, std::int32_t firstState, int readyPipe) {
    engine::FileSettingsStore store({.dataDir = dataDir, .log = {}, .timeStamp = {}});
    const char ready = 1;
    // Sent once the store is open, so the parent's delay covers saving and not start-up.
    if (::write(readyPipe, &ready, 1) != 1) {
        ::_exit(1);
    }
    for (std::int32_t state = firstState;; ++state) {
        setState(store, state);
        store.save();
    }
}

// Starts a child that saves state after state, lets it run for `runFor`, then
// kills it without warning.
void runAndKillSavingChild(const fs::path& dataDir, std::int32_t firstState, std::chrono::microseconds runFor) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Never returns, so the child cannot run on into the parent's test code.
        saveForever(dataDir, firstState, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    char ready = 0;
    // The parent has closed its own write end, so if the child dies early this read returns 0
    // instead of blocking.
    const bool started = ::read(pipeEnds[0], &ready, 1) == 1;
    ::close(pipeEnds[0]);
    if (started) {
        std::this_thread::sleep_for(runFor);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Asserted only after the child is reaped, so a failure leaves no process behind.
    ASSERT_TRUE(started);
}

using KilledSaveTest = SettingsFolderTest;

TEST_F(KilledSaveTest, FileAlwaysHoldsOneCompleteStateWhenASaverIsKilled) {
    constexpr int kRounds = 40;
    // Keeps the rounds' numbers apart: round 3 starts at 3,000,000. The last round stays below
    // 41,000,000, well within 32 bits.
    constexpr std::int32_t kStatesPerRound = 1'000'000;
    {
        const auto first = openStore();
        setState(*first, 0);
        ASSERT_TRUE(first->save());
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int> microseconds(0, 20'000);
    std::int32_t lastState = 0;
    int killsDuringASave = 0;

    for (int round = 1; round <= kRounds; ++round) {
        const std::int32_t firstState = round * kStatesPerRound;
        runAndKillSavingChild(dataDir(), firstState, std::chrono::microseconds(microseconds(random)));
        // A fatal failure in the helper only returns from the helper, so the test has to stop
        // itself.
        ASSERT_FALSE(HasFatalFailure());
        // Must be counted before openStore(), which clears a dead writer's temporaries.
        killsDuringASave += namesStartingWith(dataDir(), "settings.json.tmp-").empty() ? 0 : 1;

        const auto store = openStore();
        ASSERT_TRUE(logLines.empty()) << "round " << round << ": " << logLines.front();
        const std::int32_t state = store->getInt("STATE", -1);
        // The previous state is valid too, when the kill came before the first save finished. A
        // missing STATE reads as -1 and fails both cases.
        ASSERT_TRUE(state == lastState || (state >= firstState && state < firstState + kStatesPerRound))
            << "round " << round << " found state " << state;
        const std::map<std::string, std::int32_t> values = store->snapshot();
        ASSERT_EQ(values.size(), static_cast<std::size_t>(kKeys + 1)) << "round " << round;
        for (const auto& [key, value] : values) {
            ASSERT_EQ(value, state) << "round " << round << ", key " << key;
        }
        EXPECT_TRUE(namesStartingWith(dataDir(), "settings.json.tmp-").empty());
        lastState = state;
    }
    // Recorded and not asserted, because it depends on timing.
    RecordProperty("KillsDuringASave", killsDuringASave);
}

}  // namespace
}  // namespace settings_test
