#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A scene or template file that cannot be used; the message names the file,
/// the object and the field.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where in a file a value sits, for the one message a LoadError carries.
struct LoadPlace {
    std::string file;
    std::string object;

    /// Throws a LoadError "FILE: object "OBJECT", field "FIELD": PROBLEM",
    /// leaving out the parts that are empty.
    [[noreturn]] void fail(std::string_view field, std::string_view problem) const;
};

}  // namespace engine
