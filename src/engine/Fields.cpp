/*
 * Splits the name list that addEach() pairs with members, and looks up fields and handlers by
 * name. A name missing or left over breaks a contract and aborts.
 */
#include "engine/Fields.h"

#include <algorithm>

#include "engine/Contract.h"
#include "engine/TrimmedText.h"

namespace engine {

std::string_view Fields::takeName(std::string_view& names) {
    // "SPEED_X, V_MOVE" gives "SPEED_X" and leaves " V_MOVE". The last name has no comma, so it
    // takes the rest and leaves the list empty.
    const auto comma = names.find(',');
    const std::string_view name = trimmedBlanks(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    require(!name.empty(), "every field listed for describe() has a name");
    return name;
}

void Fields::requireAllNamesTaken(std::string_view names) {
    require(trimmedBlanks(names).empty(), "describe() lists a name for each field, no more");
}

const Field* Fields::findField(std::string_view name) const {
    // The first match wins. The pointer goes into the vector, so adding another field may
    // invalidate it.
    const auto found = std::find_if(fields_.begin(), fields_.end(), [&](const Field& field) { return field.name == name; });
    return found == fields_.end() ? nullptr : &*found;
}

const Handler* Fields::findHandler(std::string_view name) const {
    const auto found =
        std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& handler) { return handler.name == name; });
    return found == handlers_.end() ? nullptr : &*found;
}

}  // namespace engine
