#pragma once

#include <sstream>
#include <string>
#include <vector>

// The lines of `text`, without their line ends. Read by hand rather than by
// <regex>: GCC 12 under the sanitizers warns falsely inside it.
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}
