#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` made safe for a one-line message on a terminal or in JSON: control
/// bytes and bytes that are not part of valid UTF-8 are written as \xHH;
/// everything else, including valid non-ASCII UTF-8, stays as it was.
std::string printable(std::string_view text);

/// Whether `text` is valid UTF-8 (no overlong forms, no surrogates).
bool isValidUtf8(std::string_view text);

}  // namespace engine
