#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "sim/InputScript.h"
#include "sim/SimOptions.h"
#include "sim/Watch.h"

namespace sim {

/// A run whose every flag, watch and script line has been checked.
struct SimPlan {
    SimOptions options;
    std::vector<Watch> watches;
    /// The input script, read again line by line as the run goes; empty: none.
    std::filesystem::path scriptFile;
};

/// Runs the plan: watch lines (unless `trace` takes them) and the summary to
/// `out`, a line per frame to `trace` when given, messages to `err`. Returns
/// the exit status.
int runSimPlan(const SimPlan& plan, std::ostream& out, std::ostream& err, std::ostream* trace);

}  // namespace sim
