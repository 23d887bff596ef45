#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <vector>

#include "platform/common/InputScript.h"
#include "platform/common/ReplayFile.h"
#include "sim/SimOptions.h"
#include "sim/Watch.h"

namespace sim {

/// A run whose every flag, watch and script line has been checked.
struct SimPlan {
    SimOptions options;
    std::vector<Watch> watches;
    /// The input script, read again line by line as the run goes; empty: none.
    std::filesystem::path scriptFile;
    /// The replay to play instead of the script and the autopilot; its
    /// start is already in `options`.
    std::optional<platform::Replay> replay;
    /// Who runs: stored in a replay the run writes.
    platform::GameIdentity game;
};

/// Runs the plan: watch lines (unless `trace` takes them) and the summary to
/// `out`, a line per frame to `trace` when given, messages to `err`. Returns
/// the exit status.
int runSimPlan(const SimPlan& plan, std::ostream& out, std::ostream& err, std::ostream* trace);

}  // namespace sim
