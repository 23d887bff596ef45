// The settings file reader: any bytes are either refused with one printable
// line or read as values that write back and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/PrintableText.h"
#include "platform/common/SettingsFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace format = engine::settings_format;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const format::ParseResult parsed = format::parse(text);
    if (!parsed.values) {
        if (parsed.problem.empty() || engine::printable(parsed.problem) != parsed.problem) {
            std::abort();
        }
        return 0;
    }
    const auto written = format::format(*parsed.values);
    if (!written) {
        std::abort();  // what was read from JSON can always be written as JSON
    }
    const format::ParseResult again = format::parse(*written);
    if (!again.values || *again.values != *parsed.values) {
        std::abort();
    }
    return 0;
}
