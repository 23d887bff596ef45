#include "engine/SettingsStore.h"

namespace engine {

std::int32_t MapSettingsStore::getInt(std::string_view key, std::int32_t fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void MapSettingsStore::setInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), value);
}

bool MapSettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MapSettingsStore::deleteAll() { values_.clear(); }

bool MemorySettingsStore::save() {
    ++saves_;
    return true;
}

}  // namespace engine
