#pragma once

// std::to_chars and std::from_chars for float (and to_chars for double),
// also where the standard library lacks them (the libc++ that the
// WebAssembly build uses).

#include <charconv>
#include <string>
#include <string_view>

namespace engine {

/// The shortest decimal that reads back as `value` (the closest of them when
/// several are as short), as std::to_chars gives it without a format.
std::to_chars_result floatToChars(char* first, char* last, float value);
std::to_chars_result floatToChars(char* first, char* last, double value);

/// A double as the platform's default decimal form writes it: the shortest
/// digits that read back as `value`, in plain decimals ("100000", "1.9",
/// "0.0001"), with an exponent only below 0.0001 or from 1E+15 on ("1E+15",
/// "2.5E-07"); "NaN", "Infinity", "-Infinity" when not finite.
std::string defaultDecimal(double value);

/// Reads a double as written in a text file: an optional minus, digits, an
/// optional fraction and exponent; nothing else around it. False otherwise.
bool doubleFromText(std::string_view text, double& value);

/// Reads a float as std::from_chars does with the general format: an optional
/// minus, no leading space or plus, "inf" and "nan" allowed.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);

namespace internal {

// The versions built on the C library, used where the standard library has
// none; built everywhere so that tests can hold them against std's.
std::to_chars_result portableFloatToChars(char* first, char* last, float value);
std::to_chars_result portableFloatToChars(char* first, char* last, double value);
std::from_chars_result portableFloatFromChars(const char* first, const char* last, float& value);

}  // namespace internal

}  // namespace engine
