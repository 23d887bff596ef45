#include "engine/LoadError.h"

#include "engine/PrintableText.h"

namespace engine {

// Names and problems may quote the file's own bytes: the message is made
// printable so that it stays one line on a terminal. (A FieldError arrives
// here through what(), so names in it are made printable where it is
// thrown: a zero byte would end the message.)
void LoadPlace::fail(std::string_view field, std::string_view problem) const {
    std::string message = file;
    if (!object.empty()) {
        message += ": object \"" + object + "\"";
    }
    if (!field.empty()) {
        message += ", field \"" + std::string(field) + "\"";
    }
    message += ": " + std::string(problem);
    throw LoadError(printable(message));
}

}  // namespace engine
