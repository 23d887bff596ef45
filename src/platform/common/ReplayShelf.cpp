/*
 * Keeps finished replays as files in one folder and remembers the highest score reached on each
 * stage. put raises the scores in memory at once and queues the replay; work takes it off the
 * queue on the worker thread and hands it to write, which saves the files and then prunes old
 * runs. Where there are no threads, put calls write itself. mutex_ guards the queue, the flags and
 * best_, while changed_ wakes both the worker and whoever waits for writing to finish.
 */
#include "platform/common/ReplayShelf.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "platform/common/AtomicFile.h"

namespace platform {

namespace {

constexpr std::string_view kRunPrefix = "run-";
constexpr std::string_view kBestPrefix = "best-";
constexpr std::string_view kSuffix = ".replay";

/// N of a file named run-N.replay, else -1.
std::int64_t runNumber(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    if (!name.starts_with(kRunPrefix) || !name.ends_with(kSuffix)) {
        return -1;
    }
    // Prefix and suffix cannot overlap, since one ends in "-" and the other starts with ".", so
    // the length never goes below zero: run-12.replay leaves "12", run-.replay leaves nothing.
    const std::string_view digits =
        std::string_view(name).substr(kRunPrefix.size(), name.size() - kRunPrefix.size() - kSuffix.size());
    std::int64_t number = -1;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text must be a number: run-12b.replay stops at the b and gives -1, as does a
    // number too large for 64 bits.
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() && !digits.empty() ? number : -1;
}

std::vector<std::int64_t> runNumbers(const std::filesystem::path& folder) {
    std::vector<std::int64_t> numbers;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (const std::int64_t number = runNumber(it->path()); number >= 0) {
            numbers.push_back(number);
        }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace

// Stage names are scene names; anything else is kept out of file names.
bool ReplayShelf::isPlainName(const std::string& name) {
    // With no dot or slash allowed, a name such as "../x" fails here, and bestRunFile never builds
    // a path that leaves the folder.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// writing_ starts true when there is a worker, so that waitUntilWritten also waits for the first
// reading of the folder.
ReplayShelf::ReplayShelf(std::filesystem::path folder, GameIdentity game, std::function<void(const std::string&)> log)
    : folder_(std::move(folder)), game_(std::move(game)), log_(std::move(log)), writing_(kWritesOnAThread) {
    if constexpr (kWritesOnAThread) {
        worker_ = std::thread([this] { work(); });
    } else {
        readBestScores();
    }
}

ReplayShelf::~ReplayShelf() {
    if constexpr (!kWritesOnAThread) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock so that the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    // work returns only once the queue is empty, so the join lasts until the remaining runs are
    // handled.
    worker_.join();
}

void ReplayShelf::put(Replay replay, bool sameRun) {
    {
        const std::lock_guard lock(mutex_);
        for (const auto& [stage, score] : replay.bestScores) {
            const auto best = best_.find(stage);
            if (best == best_.end() || score > best->second) {
                best_[stage] = score;
            }
        }
        if constexpr (kWritesOnAThread) {
            queue_.push_back(Queued{std::move(replay), sameRun});
        }
    }
    if constexpr (kWritesOnAThread) {
        changed_.notify_all();
    } else {
        write(Queued{std::move(replay), sameRun});
    }
}

std::map<std::string, std::int32_t> ReplayShelf::bestScores() const {
    const std::lock_guard lock(mutex_);
    return best_;
}

std::filesystem::path ReplayShelf::bestRunFile(const std::string& stage) const {
    if (!isPlainName(stage)) {
        return {};
    }
    return folder_ / (std::string(kBestPrefix) + stage + std::string(kSuffix));
}

std::vector<std::string> ReplayShelf::stagesWithBestRuns() const {
    std::vector<std::string> stages;
    for (const auto& [stage, score] : bestScores()) {
        stages.push_back(stage);
    }
    std::sort(stages.begin(), stages.end(), comesBeforeInPlay);
    return stages;
}

ReplayRead ReplayShelf::openBestRun(const std::string& stage) {
    const std::filesystem::path file = bestRunFile(stage);
    if (file.empty()) {
        return ReplayRead{std::nullopt, "there is no best run of that stage"};
    }
    waitUntilWritten();
    return readReplay(file, game_);
}

void ReplayShelf::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void ReplayShelf::work() {
    readBestScores();
    std::unique_lock lock(mutex_);
    writing_ = false;
    changed_.notify_all();
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping, and everything is written
        }
        const Queued queued = std::move(queue_.front());
        queue_.pop_front();
        // The run has left the queue but is not on disk yet; this flag keeps waitUntilWritten
        // waiting.
        writing_ = true;
        // Disk work runs unlocked, so put and bestScores are not held up by it.
        lock.unlock();
        write(queued);
        lock.lock();
        writing_ = false;
        changed_.notify_all();
    }
}

void ReplayShelf::readBestScores() {
    std::map<std::string, std::int32_t> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(kBestPrefix) || !name.ends_with(kSuffix)) {
            continue;
        }
        const std::string stage = name.substr(kBestPrefix.size(), name.size() - kBestPrefix.size() - kSuffix.size());
        const ReplayRead read = readReplay(it->path(), game_);
        if (read.replay && read.replay->bestScores.contains(stage)) {
            found[stage] = read.replay->bestScores.at(stage);
        }
    }
    const std::lock_guard lock(mutex_);
    // Runs put before the folder was read may already beat what it holds.
    for (const auto& [stage, score] : found) {
        const auto best = best_.find(stage);
        if (best == best_.end() || score > best->second) {
            best_[stage] = score;
        }
    }
    // Holds just what the files held, without the runs put meanwhile: those are still to be
    // written and must beat the disk's score, not their own.
    bestOnDisk_ = std::move(found);
}

void ReplayShelf::write(const Queued& queued) {
    const Replay& replay = queued.replay;
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        log_("Replay not saved: cannot make the folder " + folder_.string() + ": " + error.message());
        return;
    }
    const std::string text = replayText(replay);
    const std::vector<std::int64_t> numbers = runNumbers(folder_);
    // With run-3 and run-7 present, a new run becomes 8. A longer take of the same run reuses the
    // last number and overwrites its file, unless this shelf has written none yet.
    const std::int64_t number =
        queued.sameRun && lastRunNumber_ > 0 ? lastRunNumber_ : (numbers.empty() ? 1 : numbers.back() + 1);
    lastRunNumber_ = number;
    writeFile(folder_ / (std::string(kRunPrefix) + std::to_string(number) + std::string(kSuffix)), text);
    writeFile(folder_ / "last.replay", text);
    for (const auto& [stage, score] : replay.bestScores) {
        // Compared with the disk and not with best_, which put has already raised: with 50 on disk
        // and a run of 80, best_ says 80, and 80 > 80 would never write the file.
        const auto onDisk = bestOnDisk_.find(stage);
        if (isPlainName(stage) && (onDisk == bestOnDisk_.end() || score > onDisk->second)) {
            writeFile(bestRunFile(stage), text);
            bestOnDisk_[stage] = score;
        }
    }
    pruneOldRuns();
}

void ReplayShelf::writeFile(const std::filesystem::path& file, const std::string& text) {
    if (const std::optional<std::string> failure = writeAtomically(file, text)) {
        log_("Replay not saved to " + file.string() + ": " + *failure);
    }
}

void ReplayShelf::pruneOldRuns() const {
    const std::vector<std::int64_t> numbers = runNumbers(folder_);
    // The numbers ascend, so the oldest go first: 23 files leave a surplus of 3, indices 0 to 2.
    // Best files and last.replay lack the run- prefix and are not counted.
    const std::size_t surplus = numbers.size() > static_cast<std::size_t>(kKeptRuns) ? numbers.size() - static_cast<std::size_t>(kKeptRuns) : 0;
    for (std::size_t index = 0; index < surplus; ++index) {
        std::error_code ignored;
        std::filesystem::remove(folder_ / (std::string(kRunPrefix) + std::to_string(numbers[index]) + std::string(kSuffix)),
                                ignored);
    }
}

}  // namespace platform
