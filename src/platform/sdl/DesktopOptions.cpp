/*
 * Turns the command-line words into a DesktopOptions in one pass from left to right, and stops at
 * the first bad one with a message in `error`. Numbers go through strict parsers that accept a
 * text only as a whole. Rules between flags are checked after the pass, so the order of the flags
 * makes no difference to them.
 */
#include "platform/sdl/DesktopOptions.h"

#include <charconv>

namespace desktop {

namespace {

// Succeeds only when the digits reach the end of the text: "12a" stops at the "a" and fails, as do
// "", " 5" and "+5". A number too large for the type fails too, and so does "-1" for an unsigned
// one.
template <class Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [last, problem] = std::from_chars(text.data(), end, value);
    return problem == std::errc() && last == end;
}

bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first "x": "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" for
    // the height, which is refused.
    const auto cross = text.find('x');
    if (cross == std::string::npos) {
        return false;
    }
    return parseNumber(text.substr(0, cross), width) && parseNumber(text.substr(cross + 1), height) && width >= 64 &&
           height >= 64 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* desktopUsage() {
    return R"(Flags of the game window:
  --data-dir DIR          where the settings, the log and the pictures live
  --scene NAME            the scene to open (default "Intro")
  --seed N                seed of the random source (default: from the clock)
  --size WxH              window size in pixels (default 540x960)
  --fullscreen            start full screen (F11 toggles)
  --demo                  play the attract demo even with a display
  --debug-log             print the game's debug log on the terminal as well
  --replay FILE           watch a recorded run instead of playing (Space pauses)
  --os-description TEXT   the operating system the game is told it runs on
)";
}

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& args, std::string& error) {
    DesktopOptions options;
    bool sceneGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Without a following word, a value flag matches none of its branches and ends in the last
        // one. A following word is taken whatever it looks like: "--scene --demo" sets the scene
        // to "--demo".
        const bool hasValue = i + 1 < args.size();
        if (flag == "--fullscreen") {
            options.fullscreen = true;
        } else if (flag == "--demo") {
            options.demo = true;
        } else if (flag == "--debug-log") {
            options.debugLog = true;
        } else if (flag == "--data-dir" && hasValue) {
            options.dataDir = args[++i];
        } else if (flag == "--os-description" && hasValue) {
            options.operatingSystem = args[++i];
        } else if (flag == "--scene" && hasValue) {
            options.scene = args[++i];
            // Needed because "--scene Intro" leaves options.scene equal to its default, so the
            // text alone cannot show that the flag was given.
            sceneGiven = true;
        } else if (flag == "--replay" && hasValue) {
            options.replay = args[++i];
            // An empty path stands for "no replay", so an empty name would start a normal run.
            if (options.replay.empty()) {
                error = "--replay needs a file name";
                return std::nullopt;
            }
        } else if (flag == "--seed" && hasValue) {
            std::uint64_t seed = 0;
            if (!parseNumber(args[++i], seed)) {
                error = "--seed needs a whole number, not \"" + args[i] + "\"";
                return std::nullopt;
            }
            options.seed = seed;
        } else if (flag == "--size" && hasValue) {
            if (!parseSize(args[++i], options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, not \"" + args[i] + "\"";
                return std::nullopt;
            }
        } else {
            const bool takesValue = flag == "--data-dir" || flag == "--os-description" || flag == "--scene" ||
                                    flag == "--seed" || flag == "--size" || flag == "--replay";
            error = takesValue ? flag + " needs a value" : "unknown argument \"" + flag + "\"";
            return std::nullopt;
        }
    }
    // A replay brings its own run; a flag that would change it is refused
    // rather than ignored.
    if (!options.replay.empty()) {
        // Names the first clash only. A seed counts by being present, so "--seed 0" clashes too;
        // an empty system description counts as not given.
        const char* clash = sceneGiven                          ? "--scene"
                            : options.seed                      ? "--seed"
                            : options.demo                      ? "--demo"
                            : !options.operatingSystem.empty() ? "--os-description"
                                                                : nullptr;
        if (clash != nullptr) {
            error = std::string("--replay plays the run as it was recorded; ") + clash + " cannot be given with it";
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace desktop
