#pragma once

#include <string>
#include <vector>

#include "platform/common/ReplayFile.h"

namespace platform {

/// The best run of each stage that a host keeps (on the desktop in the data
/// folder, on the page in the browser's storage), offered to be watched.
class BestRuns {
public:
    virtual ~BestRuns() = default;
    /// The stages that have a best run this game can play, in stage order.
    virtual std::vector<std::string> stagesWithBestRuns() const = 0;
    /// The best run of `stage`, through the strict reader.
    virtual ReplayRead openBestRun(const std::string& stage) = 0;
};

/// Stage names in the order a player meets them: "Stage2" before "Stage10".
bool comesBeforeInPlay(const std::string& stage, const std::string& other);

}  // namespace platform
