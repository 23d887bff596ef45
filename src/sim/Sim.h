#pragma once

#include <ostream>
#include <span>
#include <string>

namespace sim {

/// `gapwing sim` with `args` (the arguments after "sim"): watch lines and the
/// closing summary go to `out`, messages to `err`. Returns the exit status:
/// 0 after a run (or --help), 1 when the run could not go on (a scene that
/// does not load, settings that cannot be saved), 2 for a bad flag, value or
/// input script, in which case nothing has been run or written.
int runSim(std::span<const std::string> args, std::ostream& out, std::ostream& err);

}  // namespace sim
