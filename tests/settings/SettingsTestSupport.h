#pragma once

// A fresh folder per test and small file helpers for the settings tests.

#include <algorithm>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <sys/wait.h>
#include <utime.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/common/FileSettingsStore.h"

namespace settings_test {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& file, std::string_view text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

/// The names in `folder`, sorted.
inline std::vector<std::string> listFolder(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// The names in `folder` that start with `prefix`.
inline std::vector<std::string> namesStartingWith(const fs::path& folder, std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& name : listFolder(folder)) {
        if (name.starts_with(prefix)) {
            found.push_back(name);
        }
    }
    return found;
}

/// The id of a process that has ended (and been reaped), so that no live
/// process holds it until the system hands it out again.
inline pid_t deadProcessId() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

/// Dates a file an hour back: older than any save takes.
inline void makeOld(const fs::path& file) {
    const std::time_t hourAgo = std::time(nullptr) - 3600;
    const utimbuf times{hourAgo, hourAgo};
    ASSERT_EQ(::utime(file.c_str(), &times), 0);
}

/// Each test gets its own empty temporary folder, removed afterwards; the
/// store's folder is `dataDir()` inside it and does not exist at first.
class SettingsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "gapwing-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }

    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    const fs::path& root() const { return root_; }
    fs::path dataDir() const { return root_ / "data"; }
    fs::path settingsFile() const { return dataDir() / "settings.json"; }

    /// A store on dataDir() whose log lines land in logLines.
    std::unique_ptr<engine::FileSettingsStore> openStore() {
        return openStoreIn(dataDir());
    }

    std::unique_ptr<engine::FileSettingsStore> openStoreIn(const fs::path& folder) {
        return std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
            .dataDir = folder,
            .log = [this](std::string_view line) { logLines.emplace_back(line); },
            .timeStamp = {},
        });
    }

    std::vector<std::string> logLines;

private:
    fs::path root_;
};

}  // namespace settings_test
