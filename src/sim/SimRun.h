#pragma once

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
    InputScript script;
};

/// Runs the plan: watch lines (unless `trace` takes them) and the summary to
/// `out`, a line per frame to `trace` when given, messages to `err`. Returns
/// the exit status.
int runSimPlan(const SimPlan& plan, std::ostream& out, std::ostream& err, std::ostream* trace);

}  // namespace sim
