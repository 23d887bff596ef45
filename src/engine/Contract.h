#pragma once

#include <string_view>
#include <version>

#if defined(__cpp_lib_source_location)
#include <source_location>
#endif

namespace engine {

#if defined(__cpp_lib_source_location)
using SourcePlace = std::source_location;
#else
/// Clang 14 (the fuzz build) has no std::source_location with GCC 12's
/// library; the same three facts from the builtins both compilers have.
class SourcePlace {
public:
    static constexpr SourcePlace current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                                         const char* function = __builtin_FUNCTION()) noexcept {
        return SourcePlace(file, line, function);
    }
    constexpr const char* file_name() const noexcept { return file_; }
    constexpr unsigned line() const noexcept { return line_; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    constexpr SourcePlace(const char* file, unsigned line, const char* function)
        : file_(file), line_(line), function_(function) {}
    const char* file_;
    unsigned line_;
    const char* function_;
};
#endif

/// Prints the broken rule and where it was broken, then aborts.
[[noreturn]] void contractBroken(std::string_view rule, SourcePlace where);

/// Checks a rule of the engine that callers must keep. Breaking it is a
/// programming error, so the check stays on in every build type: the rules it
/// guards would otherwise corrupt the world quietly (a freed object touched,
/// a list changed while it is walked), which is worse than stopping.
inline void require(bool holds, std::string_view rule,
                    SourcePlace where = SourcePlace::current()) {
    if (!holds) {
        contractBroken(rule, where);
    }
}

}  // namespace engine
