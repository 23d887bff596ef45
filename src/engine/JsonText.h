#pragma once

// JSON where it crosses the game's edge: text from files and flags is read
// with its nesting bounded and every library error turned into a message;
// JSON written for people or other programs never throws on a string that is
// not valid UTF-8.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Deeper than any scene, template or settings file needs, and shallow enough
/// that the recursive walks over a document (copies, comparisons, the
/// loader's own) stay far from the end of the stack.
inline constexpr int kDeepestJsonNesting = 200;

/// A parsed document, or, when `document` is empty, one printable line
/// saying what is wrong with the text.
struct JsonParse {
    std::optional<nlohmann::json> document;
    std::string problem;
};

/// Parses `text` as one JSON document. Never throws: bad syntax, numbers
/// beyond the range of a double (1e999) and arrays or objects nested more
/// than `deepestNesting` levels are all refused with a message.
JsonParse parseJsonText(std::string_view text, int deepestNesting = kDeepestJsonNesting);

/// The text of `value` (one line when `indent` is negative); bytes that are
/// not valid UTF-8 in its strings become U+FFFD instead of an exception.
template <class Json>
std::string dumpJsonText(const Json& value, int indent = -1) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
