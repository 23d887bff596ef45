#pragma once

// The small platform services of the page: what a phone asks its operating
// system for, answered by the browser.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Services.h"
#include "engine/SettingsStore.h"

namespace web {

/// The game's debug log, kept by the page (`gapwing.log()` reads it) and
/// printed to the browser's console only with ?debug=1, as the desktop keeps
/// it in a file rather than on the terminal.
class ConsoleLog final : public engine::Log {
public:
    /// `frame` tells the frame a line is written in (0 before the first).
    explicit ConsoleLog(std::function<std::uint64_t()> frame) : frame_(std::move(frame)) {}
    void write(std::string_view line) override;

private:
    std::function<std::uint64_t()> frame_;
};

/// The browser asks the player itself when capture starts, so every
/// permission reads as granted.
class BrowserPermissions final : public engine::Permissions {
public:
    bool has(std::string_view) const override { return true; }
    void request(std::string_view) override {}
};

/// The browser's description of itself, and the local clock. The share
/// code reads an API level after the first "-": the page says 29, so it
/// files screenshots through the media store (the page's gallery), as the
/// desktop does.
class BrowserSystemInfo final : public engine::SystemInfo {
public:
    /// `described`: what to say instead of the browser (a replay's system).
    explicit BrowserSystemInfo(std::string described = {}) : described_(std::move(described)) {}
    std::string operatingSystem() const override;
    engine::LocalTime localTime() const override;

private:
    std::string described_;
};

/// The stored settings in the persistent folder, which lives in the
/// browser's IndexedDB: after each save the folder is written back there.
class PersistedSettingsStore final : public engine::SettingsStore {
public:
    explicit PersistedSettingsStore(std::unique_ptr<engine::SettingsStore> store) : store_(std::move(store)) {}

    std::int32_t getInt(std::string_view key, std::int32_t fallback) const override {
        return store_->getInt(key, fallback);
    }
    using SettingsStore::getInt;
    void setInt(std::string_view key, std::int32_t value) override { store_->setInt(key, value); }
    bool hasKey(std::string_view key) const override { return store_->hasKey(key); }
    void deleteAll() override { store_->deleteAll(); }
    bool save() override;
    std::map<std::string, std::int32_t> snapshot() const override { return store_->snapshot(); }

private:
    std::unique_ptr<engine::SettingsStore> store_;
};

/// Writes the persistent folder back to IndexedDB (screenshots too).
void persistDataFolder();

}  // namespace web
