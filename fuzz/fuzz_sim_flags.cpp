// The simulator's flag parser and its --watch parser: the input is split at
// zero bytes into arguments; they either parse or give one printable line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/PrintableText.h"
#include "flow/GameComponents.h"
#include "sim/SimOptions.h"
#include "sim/Watch.h"

namespace {

// Zeros separate arguments rather than end them, so n zeros give n + 1 arguments: "a\0b" gives "a"
// and "b", "a\0" gives "a" and an empty one, and empty input gives one empty argument.
std::vector<std::string> splitAtZeros(std::string_view bytes) {
    std::vector<std::string> args;
    std::size_t start = 0;
    while (start <= bytes.size()) {
        // With no zero left, find returns npos and min turns it into the end of the input; start
        // then becomes size + 1, which ends the loop.
        const std::size_t end = std::min(bytes.find('\0', start), bytes.size());
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    return args;
}

// Aborting is how a bad message reaches the fuzzer as a crash; a refusal without any message
// counts as bad too.
void checkMessage(const std::string& error) {
    if (error.empty() || engine::printable(error) != error) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and shared by all later ones, since registration doesn't depend on
    // the bytes.
    static const engine::ComponentRegistry components = [] {
        engine::ComponentRegistry registry;
        game::registerGameComponents(registry);
        return registry;
    }();
    const std::vector<std::string> args = splitAtZeros(std::string_view(reinterpret_cast<const char*>(data), size));
    std::string error;
    const auto options = sim::parseSimOptions(args, error);
    if (!options) {
        checkMessage(error);
        return 0;
    }
    // Watch texts are parsed only once the flags are accepted, and a refused one doesn't stop the
    // rest from being checked.
    for (const std::string& text : options->watches) {
        const sim::WatchParse watch = sim::parseWatch(text, components);
        if (!watch.watch) {
            checkMessage(watch.error);
        }
    }
    return 0;
}
