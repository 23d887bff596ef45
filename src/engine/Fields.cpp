#include "engine/Fields.h"

#include <algorithm>

#include "engine/Contract.h"

namespace engine {

namespace {
constexpr std::string_view kBlanks = " \t\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
}  // namespace

std::string_view Fields::takeName(std::string_view& names) {
    const auto comma = names.find(',');
    const std::string_view name = trimmed(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    require(!name.empty(), "every field listed for describe() has a name");
    return name;
}

void Fields::requireAllNamesTaken(std::string_view names) {
    require(trimmed(names).empty(), "describe() lists a name for each field, no more");
}

const Field* Fields::findField(std::string_view name) const {
    const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const Field& field) { return field.name == name; });
    return found == fields_.end() ? nullptr : &*found;
}

const Handler* Fields::findHandler(std::string_view name) const {
    const auto found =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& handler) { return handler.name == name; });
    return found == handlers_.end() ? nullptr : &*found;
}

}  // namespace engine
