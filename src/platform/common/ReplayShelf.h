#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/common/BestRuns.h"
#include "platform/common/ReplayFile.h"

namespace platform {

/// The replays folder of the data folder. Each finished run's replay is
/// written there by a thread of its own, so no frame ever waits on the disk
/// (a page has no threads, and its files are in memory: it writes at once):
/// the newest runs as run-N.replay (N counting up, the last kKeptRuns kept),
/// the newest also as last.replay, and for each stage the run that reached
/// its highest score as best-STAGE.replay, kept however old.
class ReplayShelf final : public BestRuns {
public:
    /// `log` is told, from the writing thread, why a replay could not be
    /// written (the game goes on without it).
    /// Best runs that `game` cannot play count as none.
    ReplayShelf(std::filesystem::path folder, GameIdentity game, std::function<void(const std::string&)> log);
    /// Writes what is still queued, then stops.
    ~ReplayShelf() override;
    ReplayShelf(const ReplayShelf&) = delete;
    ReplayShelf& operator=(const ReplayShelf&) = delete;

    static constexpr int kKeptRuns = 20;
#ifdef __EMSCRIPTEN__
    static constexpr bool kWritesOnAThread = false;
#else
    static constexpr bool kWritesOnAThread = true;
#endif

    /// Whether `name` can name a file of the folder: letters, digits, "_"
    /// and "-" only (a stage's name, a replay's name on the page).
    static bool isPlainName(const std::string& name);

    /// Queues a finished run. With `sameRun` it is a longer take of the run
    /// put last, which it replaces in its run-N file rather than adding one
    /// (a page puts the run so far whenever it may be closed).
    void put(Replay replay, bool sameRun = false);

    /// The best score on the shelf of each stage (read when the shelf opens,
    /// then kept up to date as runs are put).
    std::map<std::string, std::int32_t> bestScores() const;
    const std::filesystem::path& folder() const { return folder_; }
    /// The file of a stage's best run (which may not exist yet); empty for a
    /// name that is not a scene name, which never makes a path.
    std::filesystem::path bestRunFile(const std::string& stage) const;

    std::vector<std::string> stagesWithBestRuns() const override;
    /// Waits for a run still being written first, so that the newest best
    /// run is the one read (a write takes well under a millisecond).
    ReplayRead openBestRun(const std::string& stage) override;

    /// Tells the shelf's log `line` about the replays.
    void say(const std::string& line) const { log_(line); }

    /// Waits until every queued run is written (tests).
    void waitUntilWritten();

private:
    void work();
    struct Queued {
        Replay replay;
        bool sameRun = false;
    };
    void write(const Queued& queued);
    void writeFile(const std::filesystem::path& file, const std::string& text);
    void readBestScores();
    void pruneOldRuns() const;

    std::filesystem::path folder_;
    GameIdentity game_;
    std::function<void(const std::string&)> log_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Queued> queue_;
    bool writing_ = false;
    bool stopping_ = false;
    std::map<std::string, std::int32_t> best_;
    // Only the writing thread reads or writes it.
    std::map<std::string, std::int32_t> bestOnDisk_;
    std::int64_t lastRunNumber_ = 0;  // the N of the run written last (0: none yet)
    std::thread worker_;  // last: it starts once everything above is ready (when there is one)
};

}  // namespace platform
