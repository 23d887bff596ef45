#pragma once

#include <cctype>
#include <string_view>

namespace engine {

/// `text` without the blanks (spaces, tabs, line breaks) at either end.
inline std::string_view trimmedBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace engine
