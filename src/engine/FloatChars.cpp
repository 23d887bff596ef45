#include "engine/FloatChars.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::to_chars_result floatToChars(char* first, char* last, float value) { return std::to_chars(first, last, value); }

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result floatToChars(char* first, char* last, float value) {
    return internal::portableFloatToChars(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return internal::portableFloatFromChars(first, last, value);
}

#endif

namespace internal {

namespace {

constexpr int kMaxFloatDigits = 9;  // always enough to name a float

struct Decimal {
    long long digits = 0;  // the significant digits as one integer
    int exponent = 0;      // value = digits * 10^exponent
};

std::string decimalText(const Decimal& decimal) {
    return std::to_string(decimal.digits) + "e" + std::to_string(decimal.exponent);
}

// The correctly rounded decimal of `precision` digits.
Decimal roundedDecimal(float value, int precision) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
    std::string text(buffer);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    return {std::atoll(digits.c_str()), exponent - (precision - 1)};
}

// The shortest decimal that reads back as `value`. The correctly rounded one
// of each length is the closest (ties to even, as printf rounds); next to a
// power of two the float's interval is lopsided, so a neighbour may read
// back when it does not.
Decimal shortestDecimal(float value) {
    const auto readsBack = [value](const Decimal& candidate) {
        return std::strtof(decimalText(candidate).c_str(), nullptr) == value;
    };
    for (int precision = 1; precision <= kMaxFloatDigits; ++precision) {
        const Decimal rounded = roundedDecimal(value, precision);
        if (readsBack(rounded)) {
            return rounded;
        }
        const Decimal below{rounded.digits - 1, rounded.exponent};
        const Decimal above{rounded.digits + 1, rounded.exponent};
        const bool belowReads = readsBack(below);
        const bool aboveReads = readsBack(above);
        if (belowReads && aboveReads) {
            const auto distance = [value](const Decimal& candidate) {
                return std::fabs(std::strtod(decimalText(candidate).c_str(), nullptr) - static_cast<double>(value));
            };
            return distance(below) <= distance(above) ? below : above;
        }
        if (belowReads || aboveReads) {
            return belowReads ? below : above;
        }
    }
    return roundedDecimal(value, kMaxFloatDigits);
}

// Writes the digits in plain notation when that is no longer than
// scientific, as std::to_chars does; a whole number in plain notation is
// written exactly, as std::to_chars also does.
std::string formatDecimal(float value, Decimal decimal) {
    while (decimal.digits != 0 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    const std::string digits = std::to_string(decimal.digits);
    const int count = static_cast<int>(digits.size());
    const int pointAt = count + decimal.exponent;  // digits before the point
    std::string plain;
    if (decimal.exponent >= 0) {
        char exact[64];
        std::snprintf(exact, sizeof exact, "%.0f", static_cast<double>(value));
        plain = exact;
    } else if (pointAt > 0) {
        plain = digits.substr(0, static_cast<std::size_t>(pointAt)) + "." +
                digits.substr(static_cast<std::size_t>(pointAt));
    } else {
        plain = "0." + std::string(static_cast<std::size_t>(-pointAt), '0') + digits;
    }
    const int scientificExponent = pointAt - 1;
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", scientificExponent < 0 ? '-' : '+',
                  std::abs(scientificExponent));
    const std::string scientific =
        digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : std::string()) + exponentText;
    return plain.size() <= scientific.size() ? plain : scientific;
}

std::string shortestText(float value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == 0.0f) {
        return std::signbit(value) ? "-0" : "0";
    }
    const float magnitude = std::fabs(value);
    const std::string text = formatDecimal(magnitude, shortestDecimal(magnitude));
    return std::signbit(value) ? "-" + text : text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

const char* skipDigits(const char* cursor, const char* last, bool& any) {
    while (cursor != last && isDigit(*cursor)) {
        ++cursor;
        any = true;
    }
    return cursor;
}

// Length of the longest prefix that the general format accepts.
std::size_t acceptedLength(const char* first, const char* last) {
    const char* cursor = first;
    if (cursor != last && *cursor == '-') {
        ++cursor;
    }
    for (const char* word : {"infinity", "inf", "nan"}) {
        const std::size_t length = std::strlen(word);
        if (static_cast<std::size_t>(last - cursor) >= length && strncasecmp(cursor, word, length) == 0) {
            return static_cast<std::size_t>(cursor + length - first);
        }
    }
    bool digits = false;
    cursor = skipDigits(cursor, last, digits);
    if (cursor != last && *cursor == '.') {
        cursor = skipDigits(cursor + 1, last, digits);
    }
    if (!digits) {
        return 0;
    }
    if (cursor != last && (*cursor == 'e' || *cursor == 'E')) {
        const char* exponent = cursor + 1;
        if (exponent != last && (*exponent == '-' || *exponent == '+')) {
            ++exponent;
        }
        bool exponentDigits = false;
        exponent = skipDigits(exponent, last, exponentDigits);
        if (exponentDigits) {
            cursor = exponent;
        }
    }
    return static_cast<std::size_t>(cursor - first);
}

}  // namespace

std::to_chars_result portableFloatToChars(char* first, char* last, float value) {
    const std::string text = shortestText(value);
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

std::from_chars_result portableFloatFromChars(const char* first, const char* last, float& value) {
    const std::size_t length = acceptedLength(first, last);
    if (length == 0) {
        return {first, std::errc::invalid_argument};
    }
    const std::string text(first, length);
    errno = 0;
    const float parsed = std::strtof(text.c_str(), nullptr);
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0f)) {
        return {first + length, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + length, std::errc()};
}

}  // namespace internal

}  // namespace engine
