#pragma once

// One record of the summary (scene loads, log lines, notes): a long run makes
// entries without end, so it keeps the first ones up to a bound and counts
// the rest, and its memory stays flat however long the run.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace sim {

/// The entries each record keeps unless the run asks to keep all.
inline constexpr std::size_t kKeptRecordEntries = 1000;
inline constexpr std::size_t kKeepEveryEntry = std::numeric_limits<std::size_t>::max();

template <class Entry>
class BoundedRecord {
public:
    explicit BoundedRecord(std::size_t kept = kKeptRecordEntries) : kept_(kept) {}

    void add(Entry entry) {
        if (entries_.size() < kept_) {
            entries_.push_back(std::move(entry));
        } else {
            ++leftOut_;
        }
    }
    const std::vector<Entry>& entries() const { return entries_; }
    /// The entries that came after the record was full.
    std::uint64_t leftOut() const { return leftOut_; }

private:
    std::size_t kept_;
    std::vector<Entry> entries_;
    std::uint64_t leftOut_ = 0;
};

}  // namespace sim
