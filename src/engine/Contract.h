#pragma once

#include <source_location>
#include <string_view>

namespace engine {

/// Prints the broken rule and where it was broken, then aborts.
[[noreturn]] void contractBroken(std::string_view rule, std::source_location where);

/// Checks a rule of the engine that callers must keep. Breaking it is a
/// programming error, so the check stays on in every build type: the rules it
/// guards would otherwise corrupt the world quietly (a freed object touched,
/// a list changed while it is walked), which is worse than stopping.
inline void require(bool holds, std::string_view rule,
                    std::source_location where = std::source_location::current()) {
    if (!holds) {
        contractBroken(rule, where);
    }
}

}  // namespace engine
