/*
 * Turns the command line into a SimOptions, or into one printable message about the first thing
 * found wrong. Parser walks the arguments once; handle matches each flag and passes its text to a
 * parse function, which throws OptionError when the text does not fit. Rules that tie flags
 * together are tested after the walk, from what was noted on the way. parseSimOptions catches the
 * throw, so callers see a return value and an error string. simUsage holds the help text, which
 * must be kept in step with handle by hand.
 */
#include "sim/SimOptions.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <tuple>

#include "campaign/Stages.h"
#include "engine/PrintableText.h"
#include "engine/WholeNumber.h"

namespace sim {

namespace {

// Thrown by the parse functions and by Parser, and caught in parseSimOptions. It has no standard
// base class, so a handler for std::exception would not catch it.
struct OptionError {
    std::string message;
};

bool isSceneName(std::string_view name) {
    // Scene names are file names under the scenes folder: no paths.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // The ranges are spelled out so that the answer does not depend on the locale. Dots and
        // slashes are left out, so "../other" is refused.
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::string parseScene(std::string_view value) {
    if (!isSceneName(value)) {
        throw OptionError{"--scene: \"" + std::string(value) + "\" is not a scene name (letters, digits, _ and -)"};
    }
    return std::string(value);
}

std::int64_t parseFrames(std::string_view value) {
    std::int64_t frames = 0;
    // The value is held in 64 bits but limited to the 32-bit maximum. 0 is allowed.
    if (!engine::parseWholeNumber(value, frames) || frames < 0 || frames > std::numeric_limits<std::int32_t>::max()) {
        throw OptionError{"--frames: expected a whole number from 0 to 2147483647, got \"" + std::string(value) +
                          "\""};
    }
    return frames;
}

// A screen from 1 x 1 to 16384 x 16384 pixels, written WxH.
std::pair<int, int> parseScreen(std::string_view value) {
    const std::size_t cross = value.find('x');
    int width = 0;
    int height = 0;
    // The test for a missing x has to come first: cross + 1 would wrap round to 0 and read the
    // whole text as the height. "720x1280" splits into 720 and 1280.
    const bool read = cross != std::string_view::npos && engine::parseWholeNumber(value.substr(0, cross), width) &&
                      engine::parseWholeNumber(value.substr(cross + 1), height);
    constexpr int kLargest = 16384;
    if (!read || width < 1 || height < 1 || width > kLargest || height > kLargest) {
        throw OptionError{"--screen: expected WIDTHxHEIGHT in pixels, each 1 to 16384, got \"" + std::string(value) +
                          "\""};
    }
    return {width, height};
}

std::uint64_t parseSeed(std::string_view value) {
    std::uint64_t seed = 0;
    // Any 64-bit unsigned value is a valid seed, so no range is tested beyond what the type can
    // hold.
    if (!engine::parseWholeNumber(value, seed)) {
        throw OptionError{"--seed: expected a whole number from 0 to 18446744073709551615, got \"" +
                          std::string(value) + "\""};
    }
    return seed;
}

std::pair<std::string, std::int32_t> parseSetting(std::string_view value) {
    const std::size_t equals = value.find('=');
    // Without an "=" this takes the whole text as the key, and the test below refuses it. The
    // split is at the first "=", so a key can never contain one.
    const std::string_view key = value.substr(0, equals);
    const bool keyOk = !key.empty() && std::none_of(key.begin(), key.end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    });
    // Must run before the number is cut out, since equals + 1 means nothing when there is no "=".
    if (equals == std::string_view::npos || !keyOk) {
        throw OptionError{"--set: expected KEY=VALUE, got \"" + std::string(value) + "\""};
    }
    if (!engine::isValidUtf8(key)) {
        // The settings file is JSON, which cannot hold such a key unchanged.
        throw OptionError{"--set " + std::string(key) + ": the key is not valid UTF-8"};
    }
    const std::string_view number = value.substr(equals + 1);
    std::int32_t stored = 0;
    if (!engine::parseWholeNumber(number, stored)) {
        throw OptionError{"--set " + std::string(key) + ": expected a 32-bit whole number, got \"" +
                          std::string(number) + "\""};
    }
    return {std::string(key), stored};
}

std::filesystem::path parseExistingFolder(std::string_view flag, std::string_view value) {
    // The error_code form keeps a failed lookup from throwing filesystem_error, which
    // parseSimOptions does not catch. Such a path is simply reported as not a folder.
    std::error_code ignored;
    if (value.empty() || !std::filesystem::is_directory(value, ignored)) {
        throw OptionError{std::string(flag) + ": \"" + std::string(value) + "\" is not a folder"};
    }
    return std::filesystem::path(value);
}

std::filesystem::path parseDataDir(std::string_view value) {
    std::error_code ignored;
    // Unlike the scenes and templates folders, this one need not exist yet; what is refused is an
    // empty name or something there that is not a folder.
    if (value.empty() || (std::filesystem::exists(value, ignored) && !std::filesystem::is_directory(value, ignored))) {
        throw OptionError{"--data-dir: \"" + std::string(value) + "\" is not a folder"};
    }
    return std::filesystem::path(value);
}

// YYYY-MM-DDTHH:MM:SS, a real day of the calendar.
engine::LocalTime parseClock(std::string_view value) {
    engine::LocalTime time;
    // Reads length characters at a fixed place, and fails instead of reading past the end of the
    // text.
    const auto field = [&](std::size_t at, std::size_t length, int& target) {
        return at + length <= value.size() && engine::parseWholeNumber(value.substr(at, length), target);
    };
    // The length must be exactly 19, which also makes the indexing that follows valid. In
    // 2024-03-07T09:05:02 the month is the two characters at 5 and the hour the two at 11.
    const bool shaped = value.size() == 19 && value[4] == '-' && value[7] == '-' && value[10] == 'T' &&
                        value[13] == ':' && value[16] == ':';
    const bool read = shaped && field(0, 4, time.year) && field(5, 2, time.month) && field(8, 2, time.day) &&
                      field(11, 2, time.hour) && field(14, 2, time.minute) && field(17, 2, time.second);
    // Built even when the text did not parse; the condition below looks at read first, so the day
    // then plays no part. ok() knows the leap years: 2024-02-29 passes and 2023-02-29 does not.
    const std::chrono::year_month_day day{std::chrono::year{time.year}, std::chrono::month(static_cast<unsigned>(time.month)),
                                          std::chrono::day(static_cast<unsigned>(time.day))};
    if (!read || time.year < 1 || !day.ok() || time.hour > 23 || time.minute > 59 || time.second > 59) {
        throw OptionError{"--clock: expected a date and time as 2024-03-07T09:05:02, got \"" + std::string(value) + "\""};
    }
    return time;
}

std::filesystem::path parseFile(std::string_view flag, std::string_view value) {
    // An empty name has to be refused here, because later code takes an empty path to mean that
    // the flag was not given. Whether the file can be opened is found out by the code that opens
    // it.
    if (value.empty()) {
        throw OptionError{std::string(flag) + ": expected a file name"};
    }
    return std::filesystem::path(value);
}

void parseLevelChoice(std::string_view value, autopilot::AutopilotOptions& options) {
    // Reads a prefix followed by a number from 1 to highest: with the prefix "preset" and highest
    // 4, "preset3" gives 3 and "preset5" gives nothing, so the choice falls through to the error.
    const auto numbered = [&](std::string_view prefix, int highest) -> std::optional<int> {
        int number = 0;
        if (value.substr(0, prefix.size()) == prefix && engine::parseWholeNumber(value.substr(prefix.size()), number) &&
            number >= 1 && number <= highest) {
            return number;
        }
        return std::nullopt;
    };
    if (value == "custom") {
        // levelNumber is left as it was, as a custom level has no number here.
        options.level = autopilot::AutopilotOptions::LevelChoice::Custom;
    } else if (const auto stage = numbered("stage", campaign::kStageCount)) {
        options.level = autopilot::AutopilotOptions::LevelChoice::Stage;
        options.levelNumber = *stage;
    } else if (const auto preset = numbered("preset", 4)) {
        options.level = autopilot::AutopilotOptions::LevelChoice::Preset;
        options.levelNumber = *preset;
    } else {
        throw OptionError{"--autopilot-level: expected stage1 to stage" + std::to_string(campaign::kStageCount) +
                          ", preset1 to preset4 or custom, got \"" +
                          std::string(value) + "\""};
    }
}

/// Reads flags one by one; a flag with a value takes the next argument, or
/// the part after "=" in --flag=value.
class Parser {
public:
    explicit Parser(std::span<const std::string> args) : args_(args) {}

    SimOptions run() {
        while (next_ < args_.size()) {
            // next_ moves past the flag before handle runs, so that value() finds the argument
            // after it.
            const std::string& argument = args_[next_++];
            std::string_view flag = argument;
            std::optional<std::string_view> inlineValue;
            // Only arguments that begin with "--" are split, and at the first "=": --set=KEY=3
            // gives the flag --set and the value KEY=3. Anything else stays whole, so an error
            // message can quote it in full.
            if (const std::size_t equals = flag.find('='); flag.starts_with("--") && equals != std::string_view::npos) {
                inlineValue = flag.substr(equals + 1);
                flag = flag.substr(0, equals);
            }
            handle(flag, inlineValue);
        }
        // These wait until all arguments are read, so the order of the flags does not matter:
        // --autopilot-touch may stand before --autopilot.
        checkAutopilotFlags();
        checkReplayFlags();
        return options_;
    }

private:
    void handle(std::string_view flag, std::optional<std::string_view> inlineValue) {
        // Help does not end the walk and is not checked for repeats. A bad flag after it is still
        // refused, and the caller then prints the error instead of the help text.
        if (flag == "--help" || flag == "-h") {
            noValue(flag, inlineValue);
            options_.help = true;
        } else if (flag == "--autopilot") {
            noValue(flag, inlineValue);
            once(flag);
            options_.autopilot = true;
        } else if (flag == "--keep-records") {
            noValue(flag, inlineValue);
            once(flag);
            options_.keepRecords = true;
        } else if (flag == "--autopilot-no-menus") {
            noValue(flag, inlineValue);
            once(flag);
            // Remembers the last flag that makes sense only with the bot, so that
            // checkAutopilotFlags can name it.
            autopilotFlag_ = std::string(flag);
            options_.autopilotOptions.playMenus = false;
        } else if (flag == "--autopilot-touch") {
            noValue(flag, inlineValue);
            once(flag);
            autopilotFlag_ = std::string(flag);
            options_.autopilotOptions.pointer = autopilot::AutopilotOptions::Pointer::Touch;
        } else if (flag == "--autopilot-level") {
            // once() runs before the value is taken, so a repeated flag is reported as such even
            // when its second value is bad or absent.
            once(flag);
            autopilotFlag_ = std::string(flag);
            parseLevelChoice(value(flag, inlineValue), options_.autopilotOptions);
        } else if (flag == "--scene") {
            once(flag);
            options_.scene = parseScene(value(flag, inlineValue));
        } else if (flag == "--frames") {
            once(flag);
            options_.frames = parseFrames(value(flag, inlineValue));
        } else if (flag == "--screen") {
            once(flag);
            std::tie(options_.screenWidth, options_.screenHeight) = parseScreen(value(flag, inlineValue));
        } else if (flag == "--seed") {
            once(flag);
            options_.seed = parseSeed(value(flag, inlineValue));
        } else if (flag == "--data-dir") {
            once(flag);
            options_.dataDir = parseDataDir(value(flag, inlineValue));
        } else if (flag == "--scenes") {
            once(flag);
            options_.scenesDir = parseExistingFolder(flag, value(flag, inlineValue));
        } else if (flag == "--templates") {
            once(flag);
            options_.templatesDir = parseExistingFolder(flag, value(flag, inlineValue));
        } else if (flag == "--input") {
            once(flag);
            options_.inputFile = parseFile(flag, value(flag, inlineValue));
        } else if (flag == "--trace") {
            once(flag);
            options_.traceFile = parseFile(flag, value(flag, inlineValue));
        } else if (flag == "--record") {
            once(flag);
            options_.recordFile = parseFile(flag, value(flag, inlineValue));
        } else if (flag == "--replay") {
            once(flag);
            options_.replayFile = parseFile(flag, value(flag, inlineValue));
        } else if (flag == "--clock") {
            once(flag);
            options_.startTime = parseClock(value(flag, inlineValue));
        } else if (flag == "--os-description") {
            once(flag);
            options_.operatingSystem = std::string(value(flag, inlineValue));
        } else if (flag == "--set") {
            // Repeatable, so it does not pass through once() and never appears in seen_.
            // checkReplayFlags has to look at the settings themselves for this reason.
            options_.settings.push_back(parseSetting(value(flag, inlineValue)));
        } else if (flag == "--watch") {
            addWatch(value(flag, inlineValue));
        } else if (flag.starts_with("-")) {
            throw OptionError{"unknown flag " + std::string(flag) + " (see gapwing sim --help)"};
        } else {
            throw OptionError{"unexpected argument \"" + std::string(flag) + "\" (see gapwing sim --help)"};
        }
    }

    std::string_view value(std::string_view flag, std::optional<std::string_view> inlineValue) {
        // An inline value counts even when it is empty, as in --scene=, and is left for the flag's
        // own parse function to judge.
        if (inlineValue) {
            return *inlineValue;
        }
        if (next_ >= args_.size()) {
            throw OptionError{std::string(flag) + " needs a value"};
        }
        // Takes the next argument as it stands, even one that begins with a dash, so --frames -1
        // is reported as a bad number and not as an unknown flag. Each call uses up an argument,
        // so a flag may call this just once.
        return args_[next_++];
    }

    static void noValue(std::string_view flag, std::optional<std::string_view> inlineValue) {
        if (inlineValue) {
            throw OptionError{std::string(flag) + " takes no value"};
        }
    }

    void once(std::string_view flag) {
        // insert reports false in second when the flag was already there.
        if (!seen_.insert(std::string(flag)).second) {
            throw OptionError{std::string(flag) + " is given twice"};
        }
    }

    void addWatch(std::string_view text) {
        if (text.empty()) {
            throw OptionError{"--watch: expected OBJECT.part or OBJECT.Component.field"};
        }
        // A repeated watch is dropped without an error and keeps its first place, so its value is
        // not shown twice. What the text refers to is not checked here, as that takes the
        // component registry.
        if (std::find(options_.watches.begin(), options_.watches.end(), text) == options_.watches.end()) {
            options_.watches.emplace_back(text);
        }
    }

    void checkAutopilotFlags() const {
        // Also covers replays: checkReplayFlags refuses --autopilot, and the flags that depend on
        // it are stopped here when it is missing.
        if (!autopilotFlag_.empty() && !options_.autopilot) {
            throw OptionError{autopilotFlag_ + " needs --autopilot"};
        }
    }

    // A replay brings its own run: flags that would set another are refused
    // rather than silently overridden.
    void checkReplayFlags() const {
        if (options_.replayFile.empty()) {
            return;
        }
        // A new flag that changes how a run plays out belongs in this list, and it must be
        // registered through once() or the lookup in seen_ will not find it.
        for (const char* flag : {"--scene", "--frames", "--seed", "--screen", "--data-dir", "--input", "--clock",
                                 "--os-description", "--autopilot", "--record"}) {
            if (seen_.contains(flag)) {
                throw OptionError{std::string("--replay plays the run as it was recorded; ") + flag +
                                  " cannot be given with it"};
            }
        }
        if (!options_.settings.empty()) {
            throw OptionError{"--replay plays the run as it was recorded; --set cannot be given with it"};
        }
    }

    // A view of the caller's strings, which must outlive the parser; the flags and values passed
    // around are views into them too.
    std::span<const std::string> args_;
    std::size_t next_ = 0;
    SimOptions options_;
    // The flags that went through once(), without their values.
    std::set<std::string> seen_;
    std::string autopilotFlag_;
};

}  // namespace

std::optional<SimOptions> parseSimOptions(std::span<const std::string> args, std::string& error) {
    try {
        // Returns the options by value, so nothing in the result depends on the parser.
        return Parser(args).run();
    } catch (const OptionError& failure) {
        // Messages quote the user's arguments, which may hold any bytes, so the text is made
        // printable before it leaves. On success error is not touched.
        error = engine::printable(failure.message);
        return std::nullopt;
    }
}

std::string simUsage() {
    // The text is cut in two so that the number of stages comes from the campaign's own constant.
    // The defaults and limits named in it are plain text, so a change to one of them has to be
    // repeated here.
    return R"(Usage: gapwing sim [flags]

Runs the game without a window in fixed 1/40 s frames and prints a JSON
summary as the last line of standard output.

  --scene NAME            scene to start in (default Intro)
  --frames N              frames to run, fewer when the game quits (default 400)
  --seed N                seed of the random source (default 1)
  --screen WxH            the screen size in pixels the input reports (default 720x1280)
  --data-dir DIR          keep the stored settings in DIR (default: in memory)
  --set KEY=VALUE         store a 32-bit value before the run and save (repeatable)
  --scenes DIR            read scenes from DIR instead of the shipped ones
  --templates DIR         read object templates from DIR instead of the shipped ones
  --input FILE            timed input script (see docs/cli.md)
  --clock DATE_TIME       local date and time at the first frame, moving on
                          with game time (default 2026-01-01T12:00:00)
  --os-description TEXT   what the system says it is; the share code reads its
                          API level (default: Headless / API-29 (simulated))
  --autopilot             let the bot play the craft and press through the menus
  --autopilot-level C     what the bot picks on Level: stage1..stage)" +
           std::to_string(campaign::kStageCount) + R"(,
                          preset1..preset4 or custom (default stage1)
  --autopilot-no-menus    the bot plays the craft only
  --autopilot-touch       the bot presses by touch instead of the mouse
  --watch OBJECT.part     print a value every frame (repeatable); parts:
          OBJECT.Component.field   position, rotation, scale, active, tag,
                          Text.text, Image.sprite, Button.interactable,
                          Slider.value, BoxCollider.enabled,
                          AudioSource.playing, or any component field
  --trace FILE            write one JSON line per frame to FILE (watched
                          values then go there instead of standard output)
  --record FILE           write the run's replay to FILE when it ends
  --replay FILE           play a replay (with --scenes, --templates, --watch
                          and --trace only): prints the summary of the run
                          that was recorded
  --keep-records          keep every entry of the summary's records (by
                          default each keeps its first 1000 and counts the rest)
  --help                  show this text

Exit status: 0 after a run, 1 when a scene cannot be loaded or a file cannot
be written, 2 for a bad flag, value, input script or replay.
)";
}

}  // namespace sim
