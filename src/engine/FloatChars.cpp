/*
 * Turns floating-point numbers into text and back. When the standard library announces
 * floating-point charconv support, the public conversions pass straight to it; otherwise they use
 * the portable versions at the end, which rely on snprintf and the strto family. The portable
 * writer tries one more digit at a time until the text reads back as the same value, then picks
 * plain or scientific notation and copies the result into the caller's range. The portable reader
 * first measures how much of the input the format accepts and hands just that part to strtof.
 * defaultDecimal takes the text floatToChars made and lays its digits out again under different
 * notation rules.
 */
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
std::to_chars_result floatToChars(char* first, char* last, double value) { return std::to_chars(first, last, value); }

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return std::from_chars(first, last, value);
}

#else

std::to_chars_result floatToChars(char* first, char* last, float value) {
    return internal::portableFloatToChars(first, last, value);
}

std::to_chars_result floatToChars(char* first, char* last, double value) {
    return internal::portableFloatToChars(first, last, value);
}

// When the text is malformed or out of range, `value` keeps what it held before.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
    return internal::portableFloatFromChars(first, last, value);
}

#endif

std::string defaultDecimal(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Zero leaves early because the search for the first nonzero digit below would find nothing.
    // The sign comes from signbit, since -0.0 compares equal to 0.0.
    if (value == 0.0) {
        return std::signbit(value) ? "-0" : "0";
    }
    // The longest text a double needs here is 24 characters, as in -2.2250738585072014e-308, so
    // the conversion has room and its error code is not examined.
    char buffer[64];
    const std::to_chars_result written = floatToChars(buffer, buffer + sizeof buffer, value);
    const std::string shortest(buffer, written.ptr);
    // The shortest form's digits and the power of ten of its first digit.
    const bool negative = shortest.front() == '-';
    const std::size_t e = shortest.find_first_of("eE");
    const std::string mantissa = shortest.substr(negative ? 1 : 0, e == std::string::npos ? std::string::npos
                                                                                           : e - (negative ? 1 : 0));
    // atoi takes the sign along with the digits, so "e-07" gives -7; text without an exponent part
    // counts as 10^0.
    int exponent = e == std::string::npos ? 0 : std::atoi(shortest.c_str() + e + 1);
    const std::size_t point = mantissa.find('.');
    std::string digits = mantissa;
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // Moves the exponent from the point to the first written digit: "1.9" has its point at 1 and
    // adds 0, while "123" has none and adds 2.
    exponent += static_cast<int>(point == std::string::npos ? mantissa.size() : point) - 1;
    // Leading zeros carry no digits but do shift the exponent. For "0.00012" the digits are
    // "000012" and the first nonzero one is at 4, so the exponent goes from 0 to -4 and "12"
    // remains.
    const std::size_t firstDigit = digits.find_first_not_of('0');
    exponent -= static_cast<int>(firstDigit);
    digits = digits.substr(firstDigit);
    // Trailing zeros go too, so that "100" and "1e+02" both arrive below as digit "1" with
    // exponent 2.
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? "-" : "";
    if (exponent >= 15 || exponent < -4) {
        text += digits.substr(0, 1);
        if (digits.size() > 1) {
            text += "." + digits.substr(1);
        }
        // The exponent is padded to two digits by hand: 2.5e-07 gives "2.5E-07", and an exponent
        // of 100 stays as three digits.
        const int magnitude = std::abs(exponent);
        text += std::string(exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    } else if (exponent < 0) {
        // With exponent -4 and digits "12", three zeros follow the point: "0.00012".
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (digits.size() <= static_cast<std::size_t>(exponent) + 1) {
        // No digit falls behind the point, so zeros fill up to the units place: digit "1" with
        // exponent 5 gets five zeros and becomes "100000".
        text += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return text;
}

bool doubleFromText(std::string_view text, double& value) {
    // strtod alone would take blanks, a plus, hex and "inf".
    const bool plain = !text.empty() && text.find_first_not_of("0123456789.eE+-") == std::string_view::npos &&
                       text.front() != '+';
    if (!plain) {
        return false;
    }
    // strtod needs a terminated string, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    value = std::strtod(copy.c_str(), &end);
    // The end check refuses text that has the right characters in the wrong order: for "1.5-2"
    // strtod stops at the second minus. By then `value` already holds 1.5, so callers must not use
    // it after false. An overflow such as "1e999" is refused as well.
    return end == copy.c_str() + copy.size() && errno != ERANGE && std::isfinite(value);
}

namespace internal {

namespace {

// Digits that always name a value of the type, and its reading from text.
template <class Real>
struct Digits;

// Nine significant digits are enough to tell any two floats apart. Reading goes through strtof
// directly, because reading a double first and narrowing it could round twice.
template <>
struct Digits<float> {
    static constexpr int kMax = 9;
    static float read(const std::string& text) { return std::strtof(text.c_str(), nullptr); }
};

// Seventeen significant digits do the same for double, and still fit the long long in Decimal.
template <>
struct Digits<double> {
    static constexpr int kMax = 17;
    static double read(const std::string& text) { return std::strtod(text.c_str(), nullptr); }
};

// A positive decimal without a point; the same value can have several forms, such as {100, -3} and
// {1, -1}, until formatDecimal strips the zeros.
struct Decimal {
    long long digits = 0;  // the significant digits as one integer
    int exponent = 0;      // value = digits * 10^exponent
};

// Writes {19, -1} as "19e-1", which the strto functions read as 1.9. Having no point, the text
// does not depend on the locale's decimal separator.
std::string decimalText(const Decimal& decimal) {
    return std::to_string(decimal.digits) + "e" + std::to_string(decimal.exponent);
}

// The correctly rounded decimal of `precision` digits.
Decimal roundedDecimal(double value, int precision) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, value);
    std::string text(buffer);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // The digits now form a whole number, so the exponent drops by the places behind the point:
    // 0.1 at precision 3 prints as "1.00e-01" and becomes {100, -3}.
    return {std::atoll(digits.c_str()), exponent - (precision - 1)};
}

// The shortest decimal that reads back as `value`. The correctly rounded one
// of each length is the closest (ties to even, as printf rounds); next to a
// power of two the value's interval is lopsided, so a neighbour may read
// back when it does not.
template <class Real>
Decimal shortestDecimal(Real value) {
    // The test is exact equality in the type itself, so a float is compared as a float and may
    // need far fewer digits than the same value as a double.
    const auto readsBack = [value](const Decimal& candidate) {
        return Digits<Real>::read(decimalText(candidate)) == value;
    };
    // Counting up from one digit makes the first candidate that reads back also the shortest.
    for (int precision = 1; precision <= Digits<Real>::kMax; ++precision) {
        const Decimal rounded = roundedDecimal(static_cast<double>(value), precision);
        if (readsBack(rounded)) {
            return rounded;
        }
        const Decimal below{rounded.digits - 1, rounded.exponent};
        const Decimal above{rounded.digits + 1, rounded.exponent};
        const bool belowReads = readsBack(below);
        const bool aboveReads = readsBack(above);
        if (belowReads && aboveReads) {
            const auto distance = [value](const Decimal& candidate) {
                return std::fabs(std::strtold(decimalText(candidate).c_str(), nullptr) -
                                 static_cast<long double>(value));
            };
            return distance(below) <= distance(above) ? below : above;
        }
        if (belowReads || aboveReads) {
            return belowReads ? below : above;
        }
    }
    return roundedDecimal(static_cast<double>(value), Digits<Real>::kMax);
}

// Writes the digits in plain notation when that is no longer than
// scientific, as std::to_chars does; a whole number in plain notation is
// written exactly, as std::to_chars also does.
std::string formatDecimal(double value, Decimal decimal) {
    // The check for zero keeps the loop finite, since 0 % 10 is 0 forever. Stripping turns {100,
    // -3} into {1, -1}, so the lengths compared below hold no idle zeros.
    while (decimal.digits != 0 && decimal.digits % 10 == 0) {
        decimal.digits /= 10;
        ++decimal.exponent;
    }
    const std::string digits = std::to_string(decimal.digits);
    const int count = static_cast<int>(digits.size());
    // For {19, -1} this is 1, giving "1.9"; for {12, -5} it is -3, giving "0." with three zeros
    // and then "12".
    const int pointAt = count + decimal.exponent;  // digits before the point
    std::string plain;
    // Padding the short digits with zeros would give a different whole number: the float 134217728
    // has the shortest digits 13421773 with exponent 1, which would print as 134217730.
    if (decimal.exponent >= 0) {
        char exact[400];  // the largest double has 309 digits
        std::snprintf(exact, sizeof exact, "%.0f", value);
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
    // A tie goes to plain: 10000 and 1e+04 both take five characters, so "10000" is used, while
    // 100000 loses to "1e+05".
    return plain.size() <= scientific.size() ? plain : scientific;
}

// Settles the values that have no digits to search for, then works on the magnitude, so the
// helpers above see positive numbers, and puts the minus back at the end.
template <class Real>
std::string shortestText(Real value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-inf" : "inf";
    }
    if (value == Real(0)) {
        return std::signbit(value) ? "-0" : "0";
    }
    const Real magnitude = std::fabs(value);
    const std::string text = formatDecimal(static_cast<double>(magnitude), shortestDecimal(magnitude));
    return std::signbit(value) ? "-" + text : text;
}

// Writes everything or nothing: a range that is too short is left untouched and `last` is returned
// with the error. No terminating zero is added.
std::to_chars_result copyText(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) {
        return {last, std::errc::value_too_large};
    }
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// `any` is set but never cleared, so one flag can cover the digits on both sides of a point.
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
    // "infinity" has to be tried before "inf", or its last five letters would be left unread. The
    // length test comes first because the range need not end in a zero.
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
    // One digit on either side of the point is enough: "5." and ".5" pass, while "-" and "." do
    // not.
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
        // An exponent counts once it has a digit. "2e+" is accepted as "2" with length 1, and
        // "2.5e-3x" up to the x with length 6.
        if (exponentDigits) {
            cursor = exponent;
        }
    }
    return static_cast<std::size_t>(cursor - first);
}

}  // namespace

std::to_chars_result portableFloatToChars(char* first, char* last, float value) {
    return copyText(first, last, shortestText(value));
}

std::to_chars_result portableFloatToChars(char* first, char* last, double value) {
    return copyText(first, last, shortestText(value));
}

std::from_chars_result portableFloatFromChars(const char* first, const char* last, float& value) {
    const std::size_t length = acceptedLength(first, last);
    if (length == 0) {
        return {first, std::errc::invalid_argument};
    }
    // The copy ends where the accepted text ends, so strtof cannot read further. For "0x1p3" it
    // sees "0" and not a hexadecimal number.
    const std::string text(first, length);
    errno = 0;
    const float parsed = std::strtof(text.c_str(), nullptr);
    // ERANGE alone is not enough, as strtof may also set it for tiny results that a float can
    // still hold. A literal "inf" does not set it and passes.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0.0f)) {
        return {first + length, std::errc::result_out_of_range};
    }
    value = parsed;
    return {first + length, std::errc()};
}

}  // namespace internal

}  // namespace engine
