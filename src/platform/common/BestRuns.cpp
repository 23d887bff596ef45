#include "platform/common/BestRuns.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <tuple>

namespace platform {

namespace {

// The name without its trailing digits, and those digits' count and text:
// numbers of more digits are larger, and equal lengths compare as text.
std::tuple<std::string_view, std::size_t, std::string_view> playOrderKey(std::string_view name) {
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])) != 0) {
        --digits;
    }
    const std::string_view number = name.substr(digits);
    return {name.substr(0, digits), number.size(), number};
}

}  // namespace

bool comesBeforeInPlay(const std::string& stage, const std::string& other) {
    return playOrderKey(stage) < playOrderKey(other);
}

}  // namespace platform
