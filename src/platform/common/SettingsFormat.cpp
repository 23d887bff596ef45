#include "platform/common/SettingsFormat.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/PrintableText.h"

namespace engine::settings_format {

namespace {

using Json = nlohmann::json;

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// Keeps a quoted piece of the file short enough for one log line; a
// character cut in two shows as escaped bytes.
std::string quoted(const Json& value) {
    constexpr std::size_t kLongest = 40;
    std::string text = dumpJsonText(value);
    if (text.size() > kLongest) {
        text.resize(kLongest);
        text += "...";
    }
    return printable(text);
}

// Empty when `value` fits; otherwise what is wrong with it.
std::string problemWithValue(const Json& value) {
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() > static_cast<std::uint64_t>(kMax) ? "outside the 32-bit range" : "";
    }
    if (value.is_number_integer()) {
        const std::int64_t number = value.get<std::int64_t>();
        return number < kMin || number > kMax ? "outside the 32-bit range" : "";
    }
    if (value.is_number_float()) {
        // Integers too long for 64 bits arrive here as doubles; 1.0 or 1e3
        // are refused too, since this store never writes them.
        const double number = value.get<double>();
        const bool whole = std::isfinite(number) && std::trunc(number) == number;
        const bool outside = number < static_cast<double>(kMin) || number > static_cast<double>(kMax);
        return whole && outside ? "outside the 32-bit range" : "not an integer";
    }
    return "not a number";
}

}  // namespace

ParseResult parse(std::string_view text) {
    JsonParse parsed = parseJsonText(text);
    if (!parsed.document) {
        return {std::nullopt, "not valid JSON: " + parsed.problem};
    }
    const Json& document = *parsed.document;
    if (!document.is_object()) {
        return {std::nullopt, std::string("a JSON ") + document.type_name() + ", not an object"};
    }
    if (document.size() > kMaxKeys) {
        return {std::nullopt, "more than " + std::to_string(kMaxKeys) + " keys"};
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        const std::string problem = problemWithValue(value);
        if (!problem.empty()) {
            return {std::nullopt, "the value of " + quoted(Json(key)) + " is " + quoted(value) + ", " + problem};
        }
        values.emplace(key, value.get<std::int32_t>());
    }
    return {std::move(values), {}};
}

std::optional<std::string> format(const Values& values) {
    Json document = Json::object();
    for (const auto& [key, value] : values) {
        document[key] = value;
    }
    try {
        return document.dump(2) + "\n";
    } catch (const Json::type_error&) {
        return std::nullopt;
    }
}

}  // namespace engine::settings_format
