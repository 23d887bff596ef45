/*
 * Answers reads and writes of integer settings from a sorted map in memory and remembers the last
 * lookup, which every change to the map drops.
 */
#include "engine/SettingsStore.h"

namespace engine {

std::int32_t MapSettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
    if (!lastGet_ || lastGet_->key != key) {
        LastGet& last = lastGet_ ? *lastGet_ : lastGet_.emplace();
        last.key.assign(key);  // keeps the room of the key before
        last.entry = values_.find(key);
    }
    return lastGet_->entry == values_.end() ? fallback : lastGet_->entry->second;
}

void MapSettingsStore::setInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    // A remembered end() would still answer with the fallback after the key had been added.
    lastGet_.reset();
}

bool MapSettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MapSettingsStore::deleteAll() {
    values_.clear();
    lastGet_.reset();
}

bool MemorySettingsStore::save() {
    ++saves_;
    return true;
}

}  // namespace engine
