/*
 * Turns script lines into InputEvent values and events back into text. Reading goes through
 * parseLine, which cuts the comment, splits the words, checks the frame number and lets
 * parseAction choose a parser by the verb. A bad line throws LineError, which the public entry
 * points catch and turn into a message with source and line. InputScript::parse keeps the whole
 * script, while InputScriptReader holds one line at a time; both pass on the frame of the event
 * before, so that frames cannot go backwards. Writing visits the action with Describer for
 * messages or ExactWriter for a script line.
 */
#include "platform/common/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <istream>
#include <sstream>

#include "engine/FloatChars.h"
#include "engine/PrintableText.h"
#include "engine/WholeNumber.h"

namespace platform {

namespace {

using namespace input_event;

/// Thrown inside the parser for one bad line; parse() turns it into the
/// message.
struct LineError {
    // The reason alone; lineMessage puts the source name and line number in front.
    std::string why;
};

// Splits at blanks and tabs. The words are views into `line`, so its storage must outlive them;
// restOf also relies on this to find where a word stands.
std::vector<std::string_view> splitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t position = 0;
    while (position < line.size()) {
        while (position < line.size() && (line[position] == ' ' || line[position] == '\t')) {
            ++position;
        }
        const std::size_t start = position;
        while (position < line.size() && line[position] != ' ' && line[position] != '\t') {
            ++position;
        }
        // Trailing blanks leave `start` at the end of the line, which would otherwise add an empty
        // word.
        if (position > start) {
            words.push_back(line.substr(start, position - start));
        }
    }
    return words;
}

// Cuts at the first '#' wherever it stands, even inside a name or message, so neither can contain
// one.
std::string_view withoutComment(std::string_view line) {
    const std::size_t hash = line.find('#');
    // Without a '#', find returns npos and substr keeps the whole line.
    line = line.substr(0, hash);
    // Lines are split at '\n', so a file with Windows line endings leaves a '\r' here. It would
    // otherwise stick to the last word and spoil it. If a comment was cut, the '\r' went with it.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

// Takes the whole word or throws: for "12px" the conversion stops before the end of the word, so
// it is refused, as are an empty word, infinity and NaN. `what` only names the value in the
// message.
float parseNumber(std::string_view word, std::string_view what) {
    float value = 0.0f;
    const auto result = engine::floatFromChars(word.data(), word.data() + word.size(), value);
    if (word.empty() || result.ec != std::errc() || result.ptr != word.data() + word.size() ||
        !std::isfinite(value)) {
        throw LineError{"expected a number for " + std::string(what) + ", got \"" + std::string(word) + "\""};
    }
    return value;
}

// Both ends are valid: -1 and 1 pass, 1.01 throws. A NaN would slip through these comparisons, but
// parseNumber has already refused it.
float parseSample(std::string_view word, std::string_view what) {
    const float value = parseNumber(word, what);
    if (value < -1.0f || value > 1.0f) {
        throw LineError{std::string(what) + " must lie between -1 and 1, got " + std::string(word)};
    }
    return value;
}

std::int64_t parseFrame(std::string_view word) {
    std::int64_t frame = 0;
    if (!engine::parseWholeNumber(word, frame) || frame < 1) {
        throw LineError{"expected a frame number (1 or more) at the start, got \"" + std::string(word) + "\""};
    }
    return frame;
}

// `count` includes the frame number and the verb, so "12 touch begin 0 360 200" counts as six.
// `form` is the expected line without its frame, for the message.
void expectCount(const std::vector<std::string_view>& words, std::size_t count, std::string_view form) {
    if (words.size() != count) {
        throw LineError{"expected \"FRAME " + std::string(form) + "\""};
    }
}

glm::vec2 parsePosition(std::string_view x, std::string_view y) {
    return {parseNumber(x, "x"), parseNumber(y, "y")};
}

Touch parseTouch(const std::vector<std::string_view>& words) {
    constexpr std::string_view form = "touch begin|move|end|cancel FINGER X Y";
    // Guards the indexing below: words[2] to words[5] are sure to exist only after this check.
    expectCount(words, 6, form);
    Touch touch;
    if (words[2] == "begin") {
        touch.action = TouchAction::Begin;
    } else if (words[2] == "move") {
        touch.action = TouchAction::Move;
    } else if (words[2] == "end") {
        touch.action = TouchAction::End;
    } else if (words[2] == "cancel") {
        touch.action = TouchAction::Cancel;
    } else {
        throw LineError{"expected \"FRAME " + std::string(form) + "\""};
    }
    if (!engine::parseWholeNumber(words[3], touch.fingerId) || touch.fingerId < 0) {
        throw LineError{"expected a finger id (0 or more), got \"" + std::string(words[3]) + "\""};
    }
    touch.position = parsePosition(words[4], words[5]);
    return touch;
}

Mouse parseMouse(const std::vector<std::string_view>& words) {
    // The quotation marks inside are deliberate: once the message adds its own around the text, it
    // reads as two separately quoted forms.
    constexpr std::string_view form = "mouse down|up [X Y]\" or \"FRAME mouse move X Y";
    Mouse mouse;
    if (words.size() < 3) {
        throw LineError{"expected \"FRAME " + std::string(form) + "\""};
    }
    if (words[2] == "down" || words[2] == "up") {
        mouse.action = words[2] == "down" ? MouseAction::Down : MouseAction::Up;
        // An empty position has a meaning of its own: delivery then uses the pointer's current
        // place. A single coordinate is refused by the count below, as "20 mouse down 360" has
        // four words, not five.
        if (words.size() == 3) {
            return mouse;
        }
        expectCount(words, 5, form);
    } else if (words[2] == "move") {
        mouse.action = MouseAction::Move;
        expectCount(words, 5, form);
    } else {
        throw LineError{"expected \"FRAME " + std::string(form) + "\""};
    }
    // Reached with exactly five words, whether the action was down, up or move.
    mouse.position = parsePosition(words[3], words[4]);
    return mouse;
}

Focus parseFocus(const std::vector<std::string_view>& words) {
    expectCount(words, 3, "focus on|off");
    if (words[2] != "on" && words[2] != "off") {
        throw LineError{"expected \"FRAME focus on|off\""};
    }
    return Focus{words[2] == "on"};
}

Screen parseScreen(const std::vector<std::string_view>& words) {
    expectCount(words, 4, "screen WIDTH HEIGHT");
    Screen screen;
    if (!engine::parseWholeNumber(words[2], screen.width) || !engine::parseWholeNumber(words[3], screen.height) || screen.width < 1 ||
        screen.height < 1) {
        throw LineError{"expected a screen size of whole pixels (1 or more), got \"" + std::string(words[2]) + " " +
                        std::string(words[3]) + "\""};
    }
    return screen;
}

MicSamples parseMicSamples(const std::vector<std::string_view>& words) {
    if (words.size() < 3) {
        throw LineError{"expected \"FRAME mic-samples S1 S2 ...\" with at least one sample"};
    }
    MicSamples block;
    // Samples start after the frame and the verb. One bad value throws and refuses the whole line,
    // so a block is never kept in part.
    for (std::size_t index = 2; index < words.size(); ++index) {
        block.samples.push_back(parseSample(words[index], "a sample"));
    }
    return block;
}

// The words from `index` on, as they stand in the line.
std::string restOf(const std::vector<std::string_view>& words, std::size_t index, std::string_view line) {
    // A missing tail is not an error here: "80 ad interstitial fail-load" gets an empty message.
    // Callers that need text must check the word count first, as the press event does.
    if (index >= words.size()) {
        return {};
    }
    // The words are views into `line`, so the pointer difference is the word's offset. Taking the
    // tail from the line keeps inner blanks as written, which joining the words would lose. `line`
    // must be the same text that splitWords was given.
    std::string_view rest = line.substr(static_cast<std::size_t>(words[index].data() - line.data()));
    // Blanks before a cut comment are still there: "40 press BUTTON_PLAY  # start" must give
    // "BUTTON_PLAY" without the two blanks.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t')) {
        rest.remove_suffix(1);
    }
    return std::string(rest);
}

// Reads the format, then the action, which decides what may follow: free text, an amount with a
// type, or nothing. Fields the action does not use keep their defaults. `line` is needed only to
// take a message as it was written.
Ad parseAd(const std::vector<std::string_view>& words, std::string_view line) {
    constexpr std::string_view form =
        "ad banner|interstitial|rewarded fail-load MESSAGE|load-ok|open|close|leave|reward AMOUNT TYPE|fail-show "
        "MESSAGE";
    if (words.size() < 4) {
        throw LineError{"expected \"FRAME " + std::string(form) + "\""};
    }
    Ad ad;
    if (words[2] == "banner") {
        ad.format = engine::AdFormat::Banner;
    } else if (words[2] == "interstitial") {
        ad.format = engine::AdFormat::Interstitial;
    } else if (words[2] == "rewarded") {
        ad.format = engine::AdFormat::Rewarded;
    } else {
        throw LineError{"expected an advertising format (banner, interstitial, rewarded), got \"" +
                        std::string(words[2]) + "\""};
    }
    const std::string_view action = words[3];
    // Finishes the actions that take nothing more. Exactly four words are allowed, so "80 ad
    // banner open now" throws. It fills the outer `ad` through the reference capture and returns a
    // copy.
    const auto plain = [&](Ad::Action what) {
        expectCount(words, 4, "ad FORMAT " + std::string(action));
        ad.action = what;
        return ad;
    };
    // The message is free text, so the word count has no upper limit: "80 ad interstitial
    // fail-load No fill" gives "No fill".
    if (action == "fail-load" || action == "fail-show") {
        ad.action = action == "fail-load" ? Ad::Action::FailLoad : Ad::Action::FailShow;
        ad.message = restOf(words, 4, line);
        return ad;
    }
    if (action == "reward") {
        // The type is a single word: one with a blank in it would make seven words and throw.
        expectCount(words, 6, "ad FORMAT reward AMOUNT TYPE");
        ad.action = Ad::Action::Reward;
        // A double, as the advertising SDK hands it over: 1.9 stays 1.9.
        if (!engine::doubleFromText(words[4], ad.amount)) {
            throw LineError{"expected a number for the amount, got \"" + std::string(words[4]) + "\""};
        }
        ad.rewardType = std::string(words[5]);
        return ad;
    }
    if (action == "load-ok") {
        return plain(Ad::Action::LoadOk);
    }
    if (action == "open") {
        return plain(Ad::Action::Open);
    }
    if (action == "close") {
        return plain(Ad::Action::Close);
    }
    if (action == "leave") {
        return plain(Ad::Action::Leave);
    }
    throw LineError{"expected \"FRAME " + std::string(form) + "\""};
}

InputAction parseAction(const std::vector<std::string_view>& words, std::string_view line) {
    // A line with nothing but a frame number gives an empty verb, which matches no event and gets
    // its own message further down.
    const std::string_view verb = words.size() > 1 ? words[1] : std::string_view();
    if (verb == "touch") {
        return parseTouch(words);
    }
    if (verb == "mouse") {
        return parseMouse(words);
    }
    if (verb == "back") {
        expectCount(words, 2, "back");
        return Back{};
    }
    if (verb == "press") {
        if (words.size() < 3) {
            throw LineError{"expected \"FRAME press OBJECT_NAME\""};
        }
        // The name is the rest of the line, so names with spaces work too.
        return Press{restOf(words, 2, line)};
    }
    if (verb == "focus") {
        return parseFocus(words);
    }
    if (verb == "release-all") {
        expectCount(words, 2, "release-all");
        return ReleaseAll{};
    }
    if (verb == "new-frame") {
        expectCount(words, 2, "new-frame");
        return NewFrame{};
    }
    if (verb == "screen") {
        return parseScreen(words);
    }
    if (verb == "mic") {
        expectCount(words, 3, "mic AMPLITUDE");
        return MicLevel{parseSample(words[2], "the amplitude")};
    }
    if (verb == "mic-samples") {
        return parseMicSamples(words);
    }
    if (verb == "ad") {
        return parseAd(words, line);
    }
    if (verb.empty()) {
        throw LineError{"expected an event after the frame number"};
    }
    throw LineError{"unknown event \"" + std::string(verb) +
                    "\" (known: touch, mouse, back, press, focus, release-all, new-frame, screen, mic, mic-samples, ad)"};
}

}  // namespace

namespace {

// One line of a script: nullopt for a blank or comment-only line; throws
// LineError for a bad one. `previousFrame` is the frame of the line before.
std::optional<InputEvent> parseLine(std::string_view rawLine, int lineNumber, std::int64_t previousFrame) {
    // The line and its words are views into rawLine, but names, messages and reward types are
    // copied into strings, so the finished event may outlive the text. InputScriptReader depends
    // on this, as it reuses its line buffer.
    const std::string_view line = withoutComment(rawLine);
    const std::vector<std::string_view> words = splitWords(line);
    if (words.empty()) {
        return std::nullopt;
    }
    InputEvent event;
    event.line = lineNumber;
    event.frame = parseFrame(words[0]);
    // Equal frames pass, so several events can share one frame. eventsOf needs this order for its
    // binary search.
    if (event.frame < previousFrame) {
        throw LineError{"frame " + std::to_string(event.frame) + " comes after frame " +
                        std::to_string(previousFrame) + "; keep the lines in frame order"};
    }
    event.action = parseAction(words, line);
    return event;
}

std::string lineMessage(const std::string& sourceName, int lineNumber, const LineError& lineError) {
    // The line may hold any bytes; the message goes to a terminal.
    return engine::printable(sourceName + ":" + std::to_string(lineNumber) + ": " + lineError.why);
}

}  // namespace

// All or nothing: the first bad line discards the events read so far. `error` is written only on
// failure and keeps its old content on success.
std::optional<InputScript> InputScript::parse(std::string_view text, const std::string& sourceName,
                                              std::string& error) {
    InputScript script;
    int lineNumber = 0;
    std::size_t lineStart = 0;
    // With `<=`, a text ending in a line break gets one more pass over an empty line, which yields
    // no event. The last line sets lineEnd to text.size() and so lineStart to one past it, which
    // ends the loop; for "ab" that is 2 and then 3.
    while (lineStart <= text.size()) {
        const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        ++lineNumber;
        lineStart = lineEnd + 1;
        try {
            // Before the first event the limit is 1, the lowest frame parseFrame accepts, so a
            // script may start at any valid frame.
            const std::int64_t previous = script.events_.empty() ? 1 : script.events_.back().frame;
            if (std::optional<InputEvent> event = parseLine(line, lineNumber, previous)) {
                script.events_.push_back(std::move(*event));
            }
        } catch (const LineError& lineError) {
            error = lineMessage(sourceName, lineNumber, lineError);
            return std::nullopt;
        }
    }
    return script;
}

// nullopt stands for both a blank line and a bad one. `error` is written only for a bad one, so
// the caller should pass it in empty to tell them apart.
std::optional<InputEvent> InputScript::parseOneLine(std::string_view line, int lineNumber, std::int64_t previousFrame,
                                                   const std::string& sourceName, std::string& error) {
    try {
        return parseLine(line, lineNumber, previousFrame);
    } catch (const LineError& lineError) {
        error = lineMessage(sourceName, lineNumber, lineError);
        return std::nullopt;
    }
}

InputScriptReader::InputScriptReader(std::istream& in, std::string sourceName)
    : in_(in), sourceName_(std::move(sourceName)) {}

// Blank and comment lines are passed over inside the loop but still counted, so messages name the
// true line. Once error_ is set the loop no longer runs, and every later call returns nullopt
// without reading on.
std::optional<InputEvent> InputScriptReader::next() {
    while (error_.empty() && std::getline(in_, line_)) {
        ++lineNumber_;
        try {
            if (std::optional<InputEvent> event = parseLine(line_, lineNumber_, previousFrame_)) {
                // Only lines with an event move this on; the next event's frame is checked against
                // it.
                previousFrame_ = event->frame;
                return event;
            }
        } catch (const LineError& lineError) {
            error_ = lineMessage(sourceName_, lineNumber_, lineError);
        }
    }
    // getline stops both at the end of the stream and on a failed read. bad() picks out the failed
    // read, which would otherwise pass for the end of the script.
    if (error_.empty() && in_.bad()) {
        error_ = "--input: cannot read \"" + sourceName_ + "\"";
    }
    return std::nullopt;
}

// Finds the first event not before `frame` by binary search, then walks on while the frame
// matches. With events at frames 12, 20, 20 and 40, asking for 20 gives two and asking for 30
// gives none. The pointers lead into events_, so they must not be used after the script is gone.
std::vector<const InputEvent*> InputScript::eventsOf(std::int64_t frame) const {
    const auto byFrame = [](const InputEvent& event, std::int64_t value) { return event.frame < value; };
    auto it = std::lower_bound(events_.begin(), events_.end(), frame, byFrame);
    std::vector<const InputEvent*> found;
    for (; it != events_.end() && it->frame == frame; ++it) {
        found.push_back(&*it);
    }
    return found;
}

namespace {

// Writes an event for people to read: coordinates get the stream's default six significant digits
// and a sample block shrinks to its count, so the text need not parse back to the same event.
struct Describer {
    std::ostringstream& out;

    void position(const glm::vec2& at) const { out << ' ' << at.x << ' ' << at.y; }
    void operator()(const Touch& touch) const {
        // Indexed by the enum's value, so the names must stand in the order of TouchAction. The
        // other name tables, here and in ExactWriter, are tied to their enums in the same way;
        // reordering an enum means changing both writers.
        constexpr const char* names[] = {"begin", "move", "end", "cancel"};
        out << "touch " << names[static_cast<int>(touch.action)] << ' ' << touch.fingerId;
        position(touch.position);
    }
    void operator()(const Mouse& mouse) const {
        constexpr const char* names[] = {"down", "up", "move"};
        out << "mouse " << names[static_cast<int>(mouse.action)];
        if (mouse.position) {
            position(*mouse.position);
        }
    }
    void operator()(const Back&) const { out << "back"; }
    void operator()(const Press& press) const { out << "press " << press.objectName; }
    void operator()(const Focus& focus) const { out << "focus " << (focus.hasFocus ? "on" : "off"); }
    void operator()(const ReleaseAll&) const { out << "release-all"; }
    void operator()(const NewFrame&) const { out << "new-frame"; }
    void operator()(const Screen& screen) const { out << "screen " << screen.width << ' ' << screen.height; }
    void operator()(const MicLevel& level) const { out << "mic " << level.amplitude; }
    void operator()(const MicSamples& block) const {
        out << "mic-samples (" << block.samples.size() << " samples)";
    }
    void operator()(const Ad& ad) const {
        constexpr const char* formats[] = {"banner", "interstitial", "rewarded"};
        constexpr const char* actions[] = {"fail-load", "load-ok", "open", "close", "leave", "reward", "fail-show"};
        out << "ad " << formats[static_cast<int>(ad.format)] << ' ' << actions[static_cast<int>(ad.action)];
        if (ad.action == Ad::Action::Reward) {
            out << ' ' << engine::defaultDecimal(ad.amount) << ' ' << ad.rewardType;
        } else if (!ad.message.empty()) {
            out << ' ' << ad.message;
        }
    }
};

/// Writes numbers as the shortest text that reads back the same.
struct ExactWriter {
    std::string& out;

    // Puts the blank in front, as word() does, so the overloads write their verb first and then
    // append values without handling separators.
    void number(float value) const {
        char text[32];
        const auto result = engine::floatToChars(text, text + sizeof text, value);
        out += ' ';
        // Appends only up to result.ptr, so the buffer needs no terminating zero.
        out.append(text, result.ptr);
    }
    void word(std::string_view text) const {
        out += ' ';
        out += text;
    }
    void position(const glm::vec2& at) const {
        number(at.x);
        number(at.y);
    }
    void operator()(const Touch& touch) const {
        constexpr const char* names[] = {"begin", "move", "end", "cancel"};
        out += "touch ";
        out += names[static_cast<int>(touch.action)];
        word(std::to_string(touch.fingerId));
        position(touch.position);
    }
    void operator()(const Mouse& mouse) const {
        constexpr const char* names[] = {"down", "up", "move"};
        out += "mouse ";
        out += names[static_cast<int>(mouse.action)];
        // A missing position stays missing in the text, so the event read back again takes the
        // pointer's place at delivery.
        if (mouse.position) {
            position(*mouse.position);
        }
    }
    void operator()(const Back&) const { out += "back"; }
    void operator()(const Press& press) const {
        out += "press";
        word(press.objectName);
    }
    void operator()(const Focus& focus) const { out += focus.hasFocus ? "focus on" : "focus off"; }
    void operator()(const ReleaseAll&) const { out += "release-all"; }
    void operator()(const NewFrame&) const { out += "new-frame"; }
    void operator()(const Screen& screen) const {
        out += "screen";
        word(std::to_string(screen.width));
        word(std::to_string(screen.height));
    }
    void operator()(const MicLevel& level) const {
        out += "mic";
        number(level.amplitude);
    }
    void operator()(const MicSamples& block) const {
        out += "mic-samples";
        // Writes each sample, where Describer gives only their number; the line grows with the
        // block.
        for (const float sample : block.samples) {
            number(sample);
        }
    }
    void operator()(const Ad& ad) const {
        constexpr const char* formats[] = {"banner", "interstitial", "rewarded"};
        constexpr const char* actions[] = {"fail-load", "load-ok", "open", "close", "leave", "reward", "fail-show"};
        out += "ad ";
        out += formats[static_cast<int>(ad.format)];
        word(actions[static_cast<int>(ad.action)]);
        if (ad.action == Ad::Action::Reward) {
            number(static_cast<float>(ad.amount));
            word(ad.rewardType);
        } else if (!ad.message.empty()) {
            word(ad.message);
        }
    }
};

}  // namespace

// The whole text goes through printable because object names, advertising messages and reward
// types come straight from the script.
std::string InputScript::describe(const InputEvent& event) {
    std::ostringstream out;
    out << event.frame << ' ';
    std::visit(Describer{out}, event.action);
    return engine::printable(out.str());
}

// Unlike describe, this leaves the text as it is: replacing a character in an object name would
// make the line press a different button when read back.
std::string InputScript::exactLine(const InputEvent& event) {
    std::string out = std::to_string(event.frame) + ' ';
    std::visit(ExactWriter{out}, event.action);
    return out;
}

}  // namespace platform
