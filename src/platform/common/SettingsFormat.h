#pragma once

// The text form of the stored settings: a JSON object of key -> 32-bit
// integer, keys sorted, one per line.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::settings_format {

using Values = std::map<std::string, std::int32_t, std::less<>>;

/// The most keys a settings file may hold; the game itself uses a few dozen.
inline constexpr std::size_t kMaxKeys = 10'000;

/// Either the values of a settings file or, when `values` is empty, one line
/// saying what is wrong with it.
struct ParseResult {
    std::optional<Values> values;
    std::string problem;
};

/// Reads `text` strictly: anything but an object whose every value is a whole
/// number in the signed 32-bit range is refused; no value is ever wrapped or
/// rounded.
ParseResult parse(std::string_view text);

/// The file text for `values`, or nothing when a key is not valid UTF-8 (JSON
/// cannot hold it without changing it).
std::optional<std::string> format(const Values& values);

}  // namespace engine::settings_format
