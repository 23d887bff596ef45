/*
 * Checks which folder defaultDataDir() picks for given values of XDG_DATA_HOME and HOME. For each
 * table row two scoped objects change the process environment, the function is called while both
 * are alive, and their destructors put the old values back before the next row. An empty or
 * relative XDG_DATA_HOME must count as unset, and so must an empty HOME.
 */
#include <cstdlib>
#include <optional>

#include <gtest/gtest.h>

#include "platform/common/DataDir.h"

namespace {

namespace fs = std::filesystem;

/// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied into a string because a later setenv or unsetenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv(name)) {
            previous_ = old;
        }
        apply(value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { apply(previous_ ? previous_->c_str() : nullptr); }

private:
    void apply(const char* value) const {
        if (value == nullptr) {
            ::unsetenv(name_);
        } else {
            ::setenv(name_, value, 1);
        }
    }

    const char* name_;
    // Empty means the variable did not exist before, so the destructor unsets it instead of
    // leaving an empty string behind.
    std::optional<std::string> previous_;
};

struct DataDirCase {
    const char* xdgDataHome;  // nullptr: unset
    const char* home;
    fs::path expected;        // empty: <working folder>/gapwing-data
};

TEST(DataDirTest, FollowsXdgThenHomeThenTheWorkingFolder) {
    const DataDirCase cases[] = {
        {"/x/data", "/home/u", "/x/data/gapwing"},
        {"/x/data", nullptr, "/x/data/gapwing"},
        {nullptr, "/home/u", "/home/u/.local/share/gapwing"},
        {"", "/home/u", "/home/u/.local/share/gapwing"},
        {"relative/data", "/home/u", "/home/u/.local/share/gapwing"},  // XDG ignores relative paths
        {nullptr, nullptr, {}},
        {"", "", {}},
    };
    for (const DataDirCase& testCase : cases) {
        const ScopedEnvironment xdg("XDG_DATA_HOME", testCase.xdgDataHome);
        const ScopedEnvironment home("HOME", testCase.home);
        // The working folder is known only at run time, so rows that expect it leave the path
        // empty.
        const fs::path expected =
            testCase.expected.empty() ? fs::current_path() / "gapwing-data" : testCase.expected;
        EXPECT_EQ(engine::defaultDataDir(), expected)
            << "XDG_DATA_HOME=" << (testCase.xdgDataHome ? testCase.xdgDataHome : "(unset)")
            << " HOME=" << (testCase.home ? testCase.home : "(unset)");
    }
}

}  // namespace
