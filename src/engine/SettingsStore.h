#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// The persistent store of 32-bit integers by string key that the game keeps
/// its score, unlocks and switches in. A set is visible to every later get at
/// once; only save() makes the contents last across launches.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    /// The stored value, or `fallback` when the key is absent.
    virtual std::int32_t getInt(std::string_view key, std::int32_t fallback) const = 0;
    /// The stored value, or 0 when the key is absent.
    std::int32_t getInt(std::string_view key) const { return getInt(key, 0); }
    virtual void setInt(std::string_view key, std::int32_t value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteAll() = 0;
    /// Makes the current contents last. False when the store could not be
    /// written; the last good copy on disk is then untouched.
    virtual bool save() = 0;
    /// Every key and value, for the simulator's summary.
    virtual std::map<std::string, std::int32_t> snapshot() const = 0;
};

/// The values of a store held in memory, as every store keeps them between
/// saves; what save() does is left to the kind of store.
class MapSettingsStore : public SettingsStore {
public:
    using Values = std::map<std::string, std::int32_t, std::less<>>;

    MapSettingsStore() = default;
    // A copy would remember an entry of the map it was copied from.
    MapSettingsStore(const MapSettingsStore&) = delete;
    MapSettingsStore& operator=(const MapSettingsStore&) = delete;

    std::int32_t getInt(std::string_view key, std::int32_t fallback) const final;
    using SettingsStore::getInt;
    void setInt(std::string_view key, std::int32_t value) final;
    bool hasKey(std::string_view key) const final;
    void deleteAll() final;
    std::map<std::string, std::int32_t> snapshot() const final { return {values_.begin(), values_.end()}; }

protected:
    const Values& values() const { return values_; }
    void replaceValues(Values values) {
        values_ = std::move(values);
        lastGet_.reset();
    }

private:
    // The game asks for the same switch every frame, most often one never
    // set: the last get's key and entry (end() when absent) answer it again
    // until the next change.
    struct LastGet {
        std::string key;
        Values::const_iterator entry;
    };

    Values values_;
    mutable std::optional<LastGet> lastGet_;
};

/// A store that lives only in memory (tests, and the fallback when no data
/// folder can be used).
class MemorySettingsStore final : public MapSettingsStore {
public:
    bool save() override;

    int saveCount() const { return saves_; }

private:
    int saves_ = 0;
};

}  // namespace engine
