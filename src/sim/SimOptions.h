#pragma once

// The command line of `gapwing sim`. Parsing checks every flag and value and
// touches nothing: a run starts only from options that parsed cleanly.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "autopilot/Autopilot.h"
#include "engine/Services.h"
#include "platform/headless/HeadlessSystem.h"

namespace sim {

struct SimOptions {
    std::string scene = "Intro";
    std::int64_t frames = 400;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;       // empty: settings in memory only
    std::filesystem::path scenesDir;     // empty: the shipped scenes
    std::filesystem::path templatesDir;  // empty: the shipped templates
    std::filesystem::path inputFile;     // empty: no input script
    std::filesystem::path traceFile;     // empty: no trace
    std::filesystem::path recordFile;    // empty: no replay written
    /// Play this replay instead of a run set by flags; empty: none.
    std::filesystem::path replayFile;
    /// The screen the input reports, in pixels (swipes are measured on it).
    int screenWidth = 720;
    int screenHeight = 1280;
    /// --set KEY=VALUE, in the order given (a later one wins).
    std::vector<std::pair<std::string, std::int32_t>> settings;
    /// --watch texts, in the order given, each once.
    std::vector<std::string> watches;
    /// --os-description: what the simulated system says it is.
    std::string operatingSystem = headless::SimulatedSystemInfo::kDefaultDescription;
    /// --clock: the local date and time at the first frame.
    engine::LocalTime startTime = headless::SimulatedSystemInfo::kDefaultStart;
    /// --keep-records: the summary keeps every entry of a long run.
    bool keepRecords = false;
    bool autopilot = false;
    autopilot::AutopilotOptions autopilotOptions;
    bool help = false;
};

/// The options, or nullopt with one message in `error`.
std::optional<SimOptions> parseSimOptions(std::span<const std::string> args, std::string& error);

/// The usage text of `gapwing sim`.
std::string simUsage();

}  // namespace sim
