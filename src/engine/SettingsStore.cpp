/*
 * Looks keys up in a map held in memory; no disk is touched, so save() merely counts its calls and
 * succeeds.
 */
#include "engine/SettingsStore.h"

namespace engine {

std::int32_t MemorySettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void MemorySettingsStore::setInt(std::string_view key, std::int32_t value) {
    // The map owns its keys, hence the string copy.
    values_.insert_or_assign(std::string(key), value);
}

bool MemorySettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettingsStore::deleteAll() { values_.clear(); }

bool MemorySettingsStore::save() {
    ++saves_;
    return true;
}

}  // namespace engine
