// The simulator's input script parser: any bytes either parse, and every
// event can be described, or give one printable line naming the script.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/PrintableText.h"
#include "platform/common/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = platform::InputScript::parse(text, "fuzz.txt", error);
    if (!script) {
        if (!error.starts_with("fuzz.txt:") || engine::printable(error) != error) {
            std::abort();
        }
        return 0;
    }
    for (const platform::InputEvent& event : script->events()) {
        const std::string line = platform::InputScript::describe(event);
        if (engine::printable(line) != line) {
            std::abort();
        }
    }
    return 0;
}
