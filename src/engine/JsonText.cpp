#include "engine/JsonText.h"

#include "engine/PrintableText.h"

namespace engine {

namespace {

using nlohmann::json;

struct TooDeep {};

// nlohmann prefixes its messages with its own error id; the reader of a
// message only needs the part after it.
std::string withoutLibraryPrefix(std::string_view message) {
    const std::size_t end = message.find("] ");
    return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

}  // namespace

JsonParse parseJsonText(std::string_view text, int deepestNesting) {
    // The library's parser itself keeps no recursion, but everything that
    // walks the finished document does: refuse deep text while reading it.
    const json::parser_callback_t boundDepth = [deepestNesting](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= deepestNesting) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        return {json::parse(text.begin(), text.end(), boundDepth), {}};
    } catch (const TooDeep&) {
        return {std::nullopt, "nested deeper than " + std::to_string(deepestNesting) + " levels"};
    } catch (const json::exception& error) {
        return {std::nullopt, printable(withoutLibraryPrefix(error.what()))};
    }
}

}  // namespace engine
