#pragma once

// Helpers of the simulator tests: run `gapwing sim` in-process, and scratch
// folders that clean up after themselves.

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sim/Sim.h"

namespace simtest {

struct SimResult {
    int status = -1;
    std::string out;
    std::string err;

    /// The lines of standard output.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream stream(out);
        for (std::string line; std::getline(stream, line);) {
            result.push_back(line);
        }
        return result;
    }
    /// The summary object (the last line's "summary").
    nlohmann::json summary() const {
        const std::vector<std::string> all = lines();
        return all.empty() ? nlohmann::json() : nlohmann::json::parse(all.back()).at("summary");
    }
};

inline SimResult runSim(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    SimResult result;
    result.status = sim::runSim(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

/// The scenes made for these tests (tests/sim/scenes).
inline std::filesystem::path fixtureScenes() {
    return std::filesystem::path(GAPWING_SOURCE_DATA_DIR).parent_path() / "tests" / "sim" / "scenes";
}

inline std::filesystem::path shippedScenes() { return std::filesystem::path(GAPWING_SOURCE_DATA_DIR) / "scenes"; }

/// A fresh empty folder, removed again at the end of the test.
class ScratchDir {
public:
    ScratchDir() : path_(std::filesystem::temp_directory_path() / uniqueName()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    /// Writes `text` to the named file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return file(name);
    }

private:
    // Tests may run side by side in several processes.
    static std::string uniqueName() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "gapwing-sim-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" +
                           test->name();
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        return name;
    }

    std::filesystem::path path_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace simtest
