/*
 * Checks how numbers become text and text becomes numbers, for floats and doubles. Tables pair
 * values with the exact characters expected, and for reading also with the error and the count of
 * characters consumed. Where the standard library has its own floating-point to_chars, two sweeps
 * over bit patterns write each value with both it and the portable writer and compare the texts.
 * The last two tests cover a second pair of functions: a decimal form with its own rules for
 * exponents, and a reader that takes a whole text or refuses it.
 */
#include "engine/FloatChars.h"

#include <bit>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The string is built from the start of the buffer up to result.ptr, one past the last character,
// so no terminating zero is needed. The check is an EXPECT because an ASSERT returns without a
// value and would not compile in a function that returns a string.
std::string written(float value) {
    char buffer[64];
    const auto result = engine::floatToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

struct WrittenCase {
    float value;
    const char* text;
};

// What std::to_chars writes for these, the shortest digits in its notation.
TEST(FloatCharsTest, WritesTheShortestDigitsInTheShorterNotation) {
    // The rows sit on both sides of the choice of notation. 1e10 would take 11 plain digits, so
    // the five characters "1e+10" win; 16777216 takes 8 plain digits against 13 characters as
    // "1.6777216e+07", so it stays plain. Negative zero keeps its sign. The smallest denormal is
    // about 1.4e-45, but one digit is enough to tell it from its neighbours, hence "1e-45".
    const WrittenCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {-200.0f, "-200"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {0.025f, "0.025"},
        {123456.0f, "123456"},
        {1e10f, "1e+10"},
        {1.5e-7f, "1.5e-07"},
        {16777216.0f, "16777216"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const WrittenCase& entry : cases) {
        EXPECT_EQ(written(entry.value), entry.text) << entry.text;
    }
}

// One text with what reading it must give. The count is measured from the start of the text, so 0
// goes with texts that hold no number at all. The value is what the variable holds afterwards; it
// starts at 0, so the error rows expect 0.
struct ReadCase {
    const char* text;
    std::errc error;
    int consumed;
    float value;
};

TEST(FloatCharsTest, ReadsTheGeneralFormat) {
    // Reading stops at the first character that cannot continue the number, and that is no error:
    // "2e" gives 2 after one character because the exponent has no digits, and "0x10" gives 0 and
    // stops before the x. A leading plus or blank is refused outright. "1e99" is well formed but
    // too large for a float, so its four characters count as consumed although the result is an
    // error.
    const ReadCase cases[] = {
        {"1.5", std::errc(), 3, 1.5f},
        {"-0.25", std::errc(), 5, -0.25f},
        {"2e3", std::errc(), 3, 2000.0f},
        {"2e", std::errc(), 1, 2.0f},
        {".5", std::errc(), 2, 0.5f},
        {"7 ", std::errc(), 1, 7.0f},
        {"0x10", std::errc(), 1, 0.0f},
        {"+1", std::errc::invalid_argument, 0, 0.0f},
        {" 1", std::errc::invalid_argument, 0, 0.0f},
        {"", std::errc::invalid_argument, 0, 0.0f},
        {"-", std::errc::invalid_argument, 0, 0.0f},
        {"1e99", std::errc::result_out_of_range, 4, 0.0f},
    };
    for (const ReadCase& entry : cases) {
        const std::string text = entry.text;
        float value = 0.0f;
        const auto result = engine::floatFromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec, entry.error) << '"' << text << '"';
        EXPECT_EQ(result.ptr - text.data(), entry.consumed) << '"' << text << '"';
        EXPECT_EQ(value, entry.value) << '"' << text << '"';
    }
    // isinf is true for both signs, so the comparison with zero is what proves that the minus was
    // read.
    float infinite = 0.0f;
    const std::string inf = "-inf";
    engine::floatFromChars(inf.data(), inf.data() + inf.size(), infinite);
    EXPECT_TRUE(std::isinf(infinite) && infinite < 0);
}

TEST(FloatCharsTest, WritesDoublesWithTheShortestDigits) {
    // The last literal is 2 to the power 53 plus 1, which no double can hold. It is already
    // rounded to the even neighbour 9007199254740992 before the call, so that is the text
    // expected.
    const std::pair<double, const char*> cases[] = {
        {1.0, "1"},
        {2.5, "2.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {-1e-300, "-1e-300"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {9007199254740993.0, "9007199254740992"},
    };
    for (const auto& [value, text] : cases) {
        char buffer[32];
        const auto result = engine::floatToChars(buffer, buffer + sizeof buffer, value);
        EXPECT_EQ(result.ec, std::errc()) << text;
        EXPECT_EQ(std::string(buffer, result.ptr), text);
    }
}

#if defined(__cpp_lib_to_chars)
// Whether the C-library version writes what std::to_chars writes and reads
// it back to the same value; the first difference as a message.
template <class Real>
std::string differenceFromStd(Real value) {
    char expected[512];
    char actual[512];
    const auto want = std::to_chars(expected, expected + sizeof expected, value);
    const auto got = engine::internal::portableFloatToChars(actual, actual + sizeof actual, value);
    const std::string wantText(expected, want.ptr);
    const std::string gotText(actual, got.ptr);
    // strtod needs a terminated text, which the string copy provides and the bare buffer need not.
    // It always yields a double, so for a float the value is narrowed before it is compared.
    const Real readBack = static_cast<Real>(std::strtod(gotText.c_str(), nullptr));
    // An empty string means agreement, which needs both the same characters and the same value
    // read back. A NaN would never pass, since it is unequal to itself; the callers stop their
    // patterns below infinity, so none gets here.
    if (wantText == gotText && readBack == value) {
        return {};
    }
    return "std " + wantText + ", portable " + gotText;
}

// The C-library version stands in for std's where there is none. Floats of
// every exponent, the powers of two among them (where a float's interval
// is lopsided) and a prime stride through the mantissas.
TEST(FloatCharsTest, PortableVersionMatchesTheStandardLibrary) {
    std::vector<std::uint32_t> patterns;
    // The exponent field sits above 23 mantissa bits: 127 << 23 with mantissa 0 is 1.0f. Exponent
    // 0 gives zero and the denormals; 255 would be infinity and NaN and is left out. The sign bit
    // stays clear, so no negative value is compared.
    for (std::uint32_t exponent = 0; exponent < 255; ++exponent) {
        for (const std::uint32_t mantissa : {0u, 1u, 2u, 0x400000u, 0x7ffffeu, 0x7fffffu}) {
            patterns.push_back(exponent << 23 | mantissa);
        }
    }
    // With this stride the loop visits about 520000 patterns on its way to the pattern of
    // infinity. Adding the stride to the last one cannot wrap round 32 bits.
    constexpr std::uint32_t kStride = 4099;
    for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += kStride) {
        patterns.push_back(bits);
    }
    int differences = 0;
    for (const std::uint32_t bits : patterns) {
        const std::string difference = differenceFromStd(std::bit_cast<float>(bits));
        // The count goes up only when the texts differ, because the increment stands behind the
        // &&. The first ten differences are printed and the rest just counted, so a broken writer
        // does not flood the log.
        if (!difference.empty() && ++differences <= 10) {
            ADD_FAILURE() << "bits " << bits << ": " << difference;
        }
    }
    EXPECT_EQ(differences, 0);
}

// The same for doubles: every exponent, the powers of two and their
// neighbours, and a stride through the mantissas.
TEST(FloatCharsTest, PortableDoublesMatchTheStandardLibrary) {
    std::vector<std::uint64_t> patterns;
    // Here 52 mantissa bits lie below the exponent, and 2047 is the exponent of infinity and NaN.
    for (std::uint64_t exponent = 0; exponent < 2047; ++exponent) {
        for (const std::uint64_t mantissa : {0ull, 1ull, 2ull, 1ull << 51, (1ull << 52) - 2, (1ull << 52) - 1}) {
            patterns.push_back(exponent << 52 | mantissa);
        }
    }
    // There are far too many doubles for a small fixed step, so the stride is the whole range
    // divided by the number of samples wanted, which gives about 50000 of them.
    constexpr std::uint64_t kStride = 0x7ff0000000000000ull / 50021;
    for (std::uint64_t bits = 0; bits < 0x7ff0000000000000ull; bits += kStride) {
        patterns.push_back(bits);
    }
    int differences = 0;
    for (const std::uint64_t bits : patterns) {
        const std::string difference = differenceFromStd(std::bit_cast<double>(bits));
        if (!difference.empty() && ++differences <= 10) {
            ADD_FAILURE() << "bits " << bits << ": " << difference;
        }
    }
    EXPECT_EQ(differences, 0);
}
#endif

}  // namespace

namespace {

// The platform's default decimal form: plain decimals, exponents only at the
// far ends (a reward of 100000 coins is "100000", not "1e+05").
TEST(FloatCharsTest, DefaultDecimalFormWritesPlainDecimalsInTheMiddleRange) {
    // The neighbouring rows pin where the form changes: 0.0001 is still plain and 0.00001 is
    // "1E-05"; a number of 15 digits is plain and 1e15, with 16, is "1E+15". The exponent has a
    // capital E, a sign and at least two digits, and infinity is spelled out, unlike the "inf"
    // that floatToChars writes.
    const std::pair<double, const char*> cases[] = {
        {100000.0, "100000"},
        {1.9, "1.9"},
        {10.0, "10"},
        {2.5, "2.5"},
        {-3.25, "-3.25"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {0.000012345, "1.2345E-05"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e300, "1.5E+300"},
        {0.1 + 0.2, "0.30000000000000004"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(engine::defaultDecimal(value), text) << value;
    }
}

// Unlike floatFromChars, which reads "7 " as 7 and reports where it stopped, this reader accepts a
// text only if the whole of it is a number.
TEST(FloatCharsTest, DoublesFromTextKeepEveryDigitAndRefuseTheRest) {
    const std::pair<const char*, double> read[] = {{"1.9", 1.9}, {"100000", 100000.0}, {"-0.5", -0.5}, {"1e5", 1e5},
                                                   {".5", 0.5}};
    for (const auto& [text, expected] : read) {
        double value = 0.0;
        EXPECT_TRUE(engine::doubleFromText(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    // "1,5" must not pass as 1 with a rest, and "1e999" is refused because it does not fit a
    // double. The value is not looked at after a refusal, so nothing here says what it holds then.
    for (const char* refused : {"", " 1", "+1", "1 ", "inf", "nan", "0x10", "1e", "-", "1e999", "1,5"}) {
        double value = 0.0;
        EXPECT_FALSE(engine::doubleFromText(refused, value)) << refused;
    }
}

}  // namespace
