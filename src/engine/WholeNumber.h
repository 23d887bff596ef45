#pragma once

// Whole numbers in the text formats the game reads (input scripts, replays,
// command lines): digits only, with a minus where the type has one; no plus,
// no spaces, nothing after, and nothing out of the type's range.

#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {

/// Reads all of `text` into `value`; false (and `value` unspecified) when it
/// is not such a number.
template <class Integer>
bool parseWholeNumber(std::string_view text, Integer& value) {
    if (text.empty() || text.front() == '+') {
        return false;
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace engine
