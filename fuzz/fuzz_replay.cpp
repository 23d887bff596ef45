// The replay reader: any bytes are either a replay that writes back to the
// same text and reads again to the same run, or one printable line naming
// the file. The check at the end would turn nearly every mutation away, so
// an input starting with '+' is sealed first: its end line is made for it.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/PrintableText.h"
#include "platform/common/ReplayFile.h"

namespace {

const platform::GameIdentity kGame{.version = "1.0", .dataHash = "0123456789abcdef"};

// `body` closed by the end line it would need: every line after "events" is
// an event or a note.
std::string sealed(std::string_view body) {
    std::string text(body);
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
    const std::size_t events = text.find("\nevents\n");
    const std::size_t lines =
        events == std::string::npos ? 0 : static_cast<std::size_t>(std::count(text.begin() + events + 8, text.end(), '\n'));
    return text + platform::replayEndLine(text, lines);
}

bool oneLineNamingTheFile(const std::string& error) {
    return error.find("fuzz.replay") != std::string::npos && error.find('\n') == std::string::npos &&
           engine::printable(error) == error;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const bool seal = input.starts_with('+');
    const std::string text = seal ? sealed(input.substr(1)) : std::string(input);
    const platform::ReplayRead read = platform::parseReplay(text, "fuzz.replay", kGame);
    if (!read.replay) {
        if (!oneLineNamingTheFile(read.error)) {
            std::abort();
        }
        return 0;
    }
    // What was read writes out as a replay that reads back to the same run.
    const std::string written = platform::replayText(*read.replay);
    const platform::ReplayRead again = platform::parseReplay(written, "fuzz.replay", kGame);
    if (!again.replay || platform::replayText(*again.replay) != written) {
        std::abort();
    }
    return 0;
}
