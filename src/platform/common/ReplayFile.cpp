/*
 * Writes a replay as lines of blank-separated words and reads such text back strictly. Writing
 * puts out the header, then events, then notes, and closes with a line that counts and hashes what
 * came before. Reading splits the text into lines, checks the first and last, fills the header,
 * parses the events and finally builds the end line anew to compare. Texts are escaped into single
 * words on the way out and restored on the way in, so both directions must change together. The
 * first fault is thrown inside the reader and leaves parseReplay() as a message.
 */
#include "platform/common/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <cstdio>
#include <iterator>
#include <set>
#include <system_error>

#include "engine/BoundedFile.h"
#include "engine/PrintableText.h"
#include "engine/WholeNumber.h"

namespace platform {

namespace {

using namespace input_event;

constexpr std::string_view kMagic = "gapwing-replay";
// Stands in for an empty text. Writing nothing would leave two blanks in a row, which wordsOf()
// takes as one gap, and the line would come out a word short.
constexpr std::string_view kEmpty = "-";

// The 64-bit FNV-1a hash, with wrapping unsigned arithmetic. The cast to unsigned char matters:
// where char is signed, a byte from 0x80 up would otherwise be sign-extended and change the result
// between platforms.
std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    }
    return hash;
}

std::string hex16(std::uint64_t value) {
    // Sixteen digits and the terminating zero. Leading zeros and lower case are part of the
    // format, since the end line is compared as text and not as a number.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// --- text fields: one word each, any bytes ---

bool plainByte(unsigned char byte) { return byte > 0x20 && byte < 0x7f && byte != '%' && byte != '#'; }

/// One word: blanks, line breaks, '#', '%' and bytes outside ASCII as %XX;
/// the empty text as "-".
std::string escaped(std::string_view text) {
    if (text.empty()) {
        return std::string(kEmpty);
    }
    // A text that really is one dash must not read back as empty. Inside a longer text a dash
    // stays as it is, because unescaped() compares the whole word.
    if (text == kEmpty) {
        return "%2D";
    }
    std::string out;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        if (plainByte(value)) {
            out += byte;
        } else {
            // Room for the percent sign, two digits and the terminating zero. The unsigned value
            // keeps it to two digits: "a b" becomes "a%20b".
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", value);
            out += code;
        }
    }
    return out;
}

// Takes upper case only, the form escaped() writes; -1 marks anything else, so "%2d" is refused
// where "%2D" is read.
int hexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

// The inverse of escaped(); nullopt means a percent sign without two valid digits after it. Other
// bytes are taken as they stand, even ones that escaped() would have encoded.
std::optional<std::string> unescaped(std::string_view word) {
    if (word == kEmpty) {
        return std::string();
    }
    std::string out;
    for (std::size_t index = 0; index < word.size(); ++index) {
        if (word[index] != '%') {
            out += word[index];
            continue;
        }
        // Both digits must lie inside the word. For "%20" the last one is at 0 + 2 = 2, below the
        // size 3; for "%2" it would be at 2, which is already the size, so the word is refused.
        if (index + 2 >= word.size()) {
            return std::nullopt;
        }
        const int high = hexDigit(word[index + 1]);
        const int low = hexDigit(word[index + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        // "%2D" gives 2 * 16 + 13 = 45, the dash. The digits are skipped here and the loop's own
        // step passes the percent sign.
        out += static_cast<char>(high * 16 + low);
        index += 2;
    }
    return out;
}

// --- writing ---

/// The event with its names and messages made single words.
InputEvent withEscapedText(InputEvent event) {
    // Works on its own copy, so the replay being written keeps its plain texts. Actions other than
    // these two pass through unchanged.
    if (auto* press = std::get_if<Press>(&event.action)) {
        press->objectName = escaped(press->objectName);
    } else if (auto* ad = std::get_if<Ad>(&event.action)) {
        // An empty message stays empty here instead of becoming a dash, and withPlainText() makes
        // the same exception when reading.
        ad->message = ad->message.empty() ? std::string() : escaped(ad->message);
        ad->rewardType = escaped(ad->rewardType);
    }
    return event;
}

// Writes everything above the events, one key to a line. Each key here needs its branch in
// readHeaderLine(), which refuses keys it does not know.
void writeHeader(std::string& out, const Replay& replay) {
    const ReplayStart& start = replay.start;
    const auto line = [&out](std::string_view key, const std::string& value) {
        out.append(key).append(" ").append(value).append("\n");
    };
    out += std::string(kMagic) + " " + std::to_string(kReplayFormat) + "\n";
    line("game", escaped(start.game.version) + " " + escaped(start.game.dataHash));
    line("seed", std::to_string(start.seed));
    line("scene", escaped(start.scene));
    line("screen", std::to_string(start.screenWidth) + " " + std::to_string(start.screenHeight));
    line("system", escaped(start.operatingSystem));
    const engine::LocalTime& clock = start.clock;
    line("clock", std::to_string(clock.year) + " " + std::to_string(clock.month) + " " + std::to_string(clock.day) +
                      " " + std::to_string(clock.hour) + " " + std::to_string(clock.minute) + " " +
                      std::to_string(clock.second));
    line("ad-timing", std::to_string(start.adLoadFrames) + " " + std::to_string(start.adAutoCloseFrames));
    std::string units = escaped(start.adUnits.bannerUnitId) + " " + escaped(start.adUnits.interstitialUnitId);
    for (const std::string& device : start.adUnits.testDeviceIds) {
        units += " " + escaped(device);
    }
    line("ad-units", units);
    // One line for each entry, so these keys may repeat in a file. The map yields them in key
    // order, which gives equal settings the same bytes and so the same check.
    for (const auto& [key, value] : start.settings) {
        line("setting", escaped(key) + " " + std::to_string(value));
    }
    for (const auto& [stage, score] : replay.bestScores) {
        line("best", escaped(stage) + " " + std::to_string(score));
    }
    line("frames", std::to_string(replay.frames));
    out += "events\n";
}

// --- reading ---

/// Thrown inside the reader for the first fault; parseReplay() turns it
/// into the message.
struct Refusal {
    std::string why;
};

// Splits at blanks only; runs of blanks count as one and those at either end add no word. The
// words are views into the line, valid as long as the text behind it.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t position = 0;
    while (position < line.size()) {
        const std::size_t start = line.find_first_not_of(' ', position);
        if (start == std::string_view::npos) {
            break;
        }
        // With no blank left, find() gives npos, the largest size, and the minimum turns that into
        // the end of the line.
        const std::size_t end = std::min(line.find(' ', start), line.size());
        words.push_back(line.substr(start, end - start));
        position = end;
    }
    return words;
}

// Reads one text once: read() moves the result out at the end. The text is held as a view and the
// name and game as references, so all three must outlive the reader.
class Reader {
public:
    Reader(std::string_view text, const std::string& sourceName, const GameIdentity& game)
        : text_(text), source_(sourceName), game_(game) {}

    Replay read() {
        splitLines();
        checkFirstLine();
        checkEnding();
        std::size_t index = 1;
        readHeader(index);
        readEvents(index);
        checkEndLine();
        return std::move(replay_);
    }

private:
    struct Line {
        std::string_view text;
        std::size_t offset;  // of its first byte in the file
    };

    [[noreturn]] void refuse(std::string why) const { throw Refusal{std::move(why)}; }
    [[noreturn]] void refuseLine(std::size_t index, const std::string& why) const {
        refuse(source_ + ":" + std::to_string(index + 1) + ": " + why);
    }

    // A closing line break adds no empty line: "a\nb\n" gives lines at offsets 0 and 2, and the
    // next start, 4, is the size, which ends the loop. The offsets later tell checkEndLine() how
    // many bytes were hashed.
    void splitLines() {
        std::size_t start = 0;
        while (start < text_.size()) {
            const std::size_t end = std::min(text_.find('\n', start), text_.size());
            lines_.push_back(Line{text_.substr(start, end - start), start});
            start = end + 1;
        }
    }

    // Runs before the other checks, so that a file of another kind is called that and not cut
    // short, and another format is refused before its lines are judged by this one's rules.
    void checkFirstLine() const {
        const std::vector<std::string_view> words = lines_.empty() ? std::vector<std::string_view>() : wordsOf(lines_[0].text);
        int format = 0;
        if (words.size() != 2 || words[0] != kMagic || !engine::parseWholeNumber(words[1], format)) {
            refuse(source_ + " is not a Gapwing replay");
        }
        if (format != kReplayFormat) {
            refuse(source_ + " is a replay of format " + std::to_string(format) + "; this game reads format " +
                   std::to_string(kReplayFormat) + " only");
        }
    }

    // The end line comes last and the file ends with its line break; a file
    // cut short anywhere lacks one or the other.
    void checkEnding() const {
        // The order of the tests matters: back() on an empty text is undefined, and any text with
        // a byte in it has at least one line.
        if (text_.empty() || text_.back() != '\n' || !lines_.back().text.starts_with("end ")) {
            refuse(source_ + " is cut short: it does not end with its end line");
        }
    }

    // Takes the keys in any order up to the events line, then checks that none of the required
    // ones is absent. Without that check a missing line would silently leave the default from
    // ReplayStart in place.
    void readHeader(std::size_t& index) {
        std::set<std::string, std::less<>> seen;
        for (; index < lines_.size(); ++index) {
            const std::vector<std::string_view> words = wordsOf(lines_[index].text);
            const std::string_view key = words.empty() ? std::string_view() : words[0];
            if (key == "events") {
                expectWords(index, words, 1, "events");
                break;
            }
            // insert() reports false for a key already there. Settings and best scores are lists
            // and are exempt; if one of them names the same entry twice, the later value replaces
            // the earlier.
            if (key != "setting" && key != "best" && !seen.insert(std::string(key)).second) {
                refuseLine(index, "\"" + std::string(key) + "\" is given twice");
            }
            readHeaderLine(index, key, words);
        }
        if (index == lines_.size()) {
            refuse(source_ + " has no events line");
        }
        for (const char* required : {"game", "seed", "scene", "screen", "system", "clock", "ad-timing", "ad-units",
                                     "frames"}) {
            if (!seen.contains(required)) {
                refuse(source_ + " has no \"" + required + "\" line");
            }
        }
        ++index;
    }

    void expectWords(std::size_t index, const std::vector<std::string_view>& words, std::size_t count,
                     std::string_view form) const {
        if (words.size() != count) {
            refuseLine(index, "expected \"" + std::string(form) + "\"");
        }
    }

    // Decodes one word, or refuses the line it stands on. refuseLine() does not return, so the
    // value is present below.
    std::string text(std::size_t index, std::string_view word) const {
        std::optional<std::string> value = unescaped(word);
        if (!value) {
            refuseLine(index, "\"" + std::string(word) + "\" has a broken %XX escape");
        }
        return std::move(*value);
    }

    // Both limits are inclusive. Calls with two int limits deduce the type; the seed and other
    // fixed-width values name it, since 0 and a limit such as UINT64_MAX have different types and
    // deduction would fail.
    template <class Integer>
    Integer number(std::size_t index, std::string_view word, Integer low, Integer high, std::string_view what) const {
        Integer value{};
        if (!engine::parseWholeNumber(word, value) || value < low || value > high) {
            refuseLine(index, "expected " + std::string(what) + ", got \"" + std::string(word) + "\"");
        }
        return value;
    }

    void readGame(std::size_t index, const std::vector<std::string_view>& words) {
        expectWords(index, words, 3, "game VERSION DATA_HASH");
        const GameIdentity made{text(index, words[1]), text(index, words[2])};
        // Refused as soon as the line is read, before later lines are looked at. No line number is
        // given, since the fault is the pairing with this game and not the line's form.
        if (!(made == game_)) {
            refuse(source_ + " was made by Gapwing " + made.version + " with data " + made.dataHash +
                   "; this is Gapwing " + game_.version + " with data " + game_.dataHash +
                   ", where it would not play the same");
        }
        replay_.start.game = made;
    }

    void readHeaderLine(std::size_t index, std::string_view key, const std::vector<std::string_view>& words) {
        ReplayStart& start = replay_.start;
        constexpr int kMaxInt = std::numeric_limits<int>::max();
        if (key == "game") {
            readGame(index, words);
        } else if (key == "seed") {
            expectWords(index, words, 2, "seed N");
            start.seed = number<std::uint64_t>(index, words[1], 0, UINT64_MAX, "a seed");
        } else if (key == "scene") {
            expectWords(index, words, 2, "scene NAME");
            start.scene = text(index, words[1]);
        } else if (key == "screen") {
            expectWords(index, words, 3, "screen WIDTH HEIGHT");
            start.screenWidth = number(index, words[1], 1, kMaxInt, "a width in pixels");
            start.screenHeight = number(index, words[2], 1, kMaxInt, "a height in pixels");
        } else if (key == "system") {
            expectWords(index, words, 2, "system DESCRIPTION");
            start.operatingSystem = text(index, words[1]);
        } else if (key == "clock") {
            readClock(index, words);
        } else if (key == "ad-timing") {
            expectWords(index, words, 3, "ad-timing LOAD_FRAMES CLOSE_FRAMES");
            start.adLoadFrames = number(index, words[1], 0, kMaxInt, "frames");
            start.adAutoCloseFrames = number(index, words[2], 0, kMaxInt, "frames");
        } else if (key == "ad-units") {
            // The key and both unit names make three words, and an unset name still counts because
            // it is written as a dash. Any words from index 3 on are test devices, so there is no
            // upper limit.
            if (words.size() < 3) {
                refuseLine(index, "expected \"ad-units BANNER INTERSTITIAL [TEST_DEVICE ...]\"");
            }
            start.adUnits.bannerUnitId = text(index, words[1]);
            start.adUnits.interstitialUnitId = text(index, words[2]);
            for (std::size_t word = 3; word < words.size(); ++word) {
                start.adUnits.testDeviceIds.push_back(text(index, words[word]));
            }
        } else if (key == "setting") {
            expectWords(index, words, 3, "setting KEY VALUE");
            start.settings[text(index, words[1])] =
                number<std::int32_t>(index, words[2], INT32_MIN, INT32_MAX, "a 32-bit value");
        } else if (key == "best") {
            expectWords(index, words, 3, "best STAGE SCORE");
            replay_.bestScores[text(index, words[1])] =
                number<std::int32_t>(index, words[2], INT32_MIN, INT32_MAX, "a 32-bit score");
        } else if (key == "frames") {
            expectWords(index, words, 2, "frames N");
            replay_.frames = number<std::int64_t>(index, words[1], 0, INT64_MAX, "a frame count");
        } else {
            refuseLine(index, "unknown key \"" + std::string(key) + "\"");
        }
    }

    void readClock(std::size_t index, const std::vector<std::string_view>& words) {
        expectWords(index, words, 7, "clock YEAR MONTH DAY HOUR MINUTE SECOND");
        engine::LocalTime& clock = replay_.start.clock;
        clock.year = number(index, words[1], 1, 9999, "a year");
        clock.month = number(index, words[2], 1, 12, "a month");
        clock.day = number(index, words[3], 1, 31, "a day");
        clock.hour = number(index, words[4], 0, 23, "an hour");
        clock.minute = number(index, words[5], 0, 59, "a minute");
        clock.second = number(index, words[6], 0, 59, "a second");
    }

    // Walks the lines between the events line and the end line, sorting them into events and
    // notes. It needs the header finished, because frames are checked against the run's length.
    void readEvents(std::size_t& index) {
        std::int64_t previous = 1;
        // checkEnding() has made sure that this line begins with "end ", so it is left out of the
        // loop and kept for checkEndLine().
        const std::size_t last = lines_.size() - 1;  // the end line
        for (; index < last; ++index) {
            const std::string_view line = lines_[index].text;
            // Notes are picked out before the event parser sees the line. They may stand anywhere
            // among the events and leave the previous event's frame as it was.
            if (line.starts_with("note ")) {
                readNote(index, line);
                continue;
            }
            std::string error;
            std::optional<InputEvent> event =
                InputScript::parseOneLine(line, static_cast<int>(index + 1), previous, source_, error);
            if (!error.empty()) {
                refuse(error);
            }
            // No event and no error means the line held nothing to play. The writer puts out no
            // such line, so it is refused and not skipped.
            if (!event) {
                refuseLine(index, "a blank or comment line among the events");
            }
            // An event on the last frame itself is accepted: with 100 frames, frame 100 passes and
            // 101 is refused.
            if (event->frame > replay_.frames) {
                refuseLine(index, "frame " + std::to_string(event->frame) + " comes after the run's last frame " +
                                      std::to_string(replay_.frames));
            }
            previous = event->frame;
            replay_.events.push_back(withPlainText(index, std::move(*event)));
        }
    }

    // Undoes withEscapedText() after the line has been split, when a blank inside a text can no
    // longer break it apart. A bad escape refuses the line.
    InputEvent withPlainText(std::size_t index, InputEvent event) const {
        if (auto* press = std::get_if<Press>(&event.action)) {
            press->objectName = text(index, press->objectName);
        } else if (auto* ad = std::get_if<Ad>(&event.action)) {
            ad->message = ad->message.empty() ? std::string() : text(index, ad->message);
            // The reward type is decoded for this action alone; other ad events keep what the
            // parser gave them.
            if (ad->action == Ad::Action::Reward) {
                ad->rewardType = text(index, ad->rewardType);
            }
        }
        return event;
    }

    // A note is exactly three words, its text being escaped into one. Frame 0 is allowed, as is
    // the run's last frame.
    void readNote(std::size_t index, std::string_view line) {
        const std::vector<std::string_view> words = wordsOf(line);
        expectWords(index, words, 3, "note FRAME TEXT");
        const std::int64_t frame = number<std::int64_t>(index, words[1], 0, replay_.frames, "a frame of the run");
        replay_.notes.push_back(ReplayNote{frame, text(index, words[2])});
    }

    // Comes last because the count is taken from the events and notes actually read. The hash
    // covers each byte before the end line, the first line and the line breaks included.
    void checkEndLine() const {
        const std::size_t index = lines_.size() - 1;
        const std::vector<std::string_view> words = wordsOf(lines_[index].text);
        expectWords(index, words, 3, "end COUNT CHECK");
        const std::size_t lines = replay_.events.size() + replay_.notes.size();
        const std::string_view body = text_.substr(0, lines_[index].offset);
        // Compared as whole text, not number by number, so extra blanks, a count such as "01" or
        // upper-case hash digits are refused too.
        if (std::string(lines_[index].text) + "\n" != replayEndLine(body, lines)) {
            refuse(source_ + " is damaged: its lines do not match their check");
        }
    }

    std::string_view text_;
    const std::string& source_;
    const GameIdentity& game_;
    std::vector<Line> lines_;
    Replay replay_;
};

}  // namespace

// Notes follow all the events instead of being merged in by frame. Their order within each list is
// kept.
std::string replayText(const Replay& replay) {
    std::string out;
    writeHeader(out, replay);
    for (const InputEvent& event : replay.events) {
        out += InputScript::exactLine(withEscapedText(event));
        out += '\n';
    }
    for (const ReplayNote& note : replay.notes) {
        out += "note " + std::to_string(note.frame) + " " + escaped(note.text) + "\n";
    }
    // The end line is built completely from the text so far before it is appended, so the hash
    // never includes the end line itself.
    out += replayEndLine(out, replay.events.size() + replay.notes.size());
    return out;
}

namespace {

// The longest forms of a line's parts: a whole number (64 bits), a float
// written with the fewest digits that read back ("-1.17549435e-38"), and
// an event's fixed words ("ad interstitial fail-show").
constexpr std::size_t kWholeNumberBytes = 1 + 20;
// The 1 is for the blank before the part. The number shown above has 15 characters, so 16 leaves
// one to spare.
constexpr std::size_t kFloatBytes = 1 + 16;
// The example above has 25 characters. A new event with longer fixed words must still fit, or the
// line bound is no longer one.
constexpr std::size_t kFixedWordsBytes = 32;

// Each byte of a text takes at most three ("%XX"); an empty one takes "-".
constexpr std::size_t textBytesBound(std::string_view text) { return 1 + std::max<std::size_t>(1, 3 * text.size()); }

// Bounds the parts of an event that vary with its action; replayLineBytesBound() adds the frame,
// fixed words and line break. A new kind of action needs its own overload here, or std::visit does
// not compile.
struct LineBound {
    std::size_t operator()(const Touch&) const { return 3 * kFloatBytes; }
    std::size_t operator()(const Mouse&) const { return 2 * kFloatBytes; }
    std::size_t operator()(const Back&) const { return 0; }
    std::size_t operator()(const Press& press) const { return textBytesBound(press.objectName); }
    std::size_t operator()(const Focus&) const { return 0; }
    std::size_t operator()(const ReleaseAll&) const { return 0; }
    std::size_t operator()(const NewFrame&) const { return 0; }
    std::size_t operator()(const Screen&) const { return 2 * kWholeNumberBytes; }
    std::size_t operator()(const MicLevel&) const { return kFloatBytes; }
    // Grows with the block: 100 samples count as 100 * 17 = 1700 bytes.
    std::size_t operator()(const MicSamples& block) const { return block.samples.size() * kFloatBytes; }
    std::size_t operator()(const Ad& ad) const {
        return kFloatBytes + textBytesBound(ad.message) + textBytesBound(ad.rewardType);
    }
};

}  // namespace

// Writes a replay without events and measures it, so header lines added to writeHeader() for the
// start are counted without a change here. Both counts are written as "0" in it, and the extra
// room lets each grow to its full length.
std::size_t replayHeaderBytesBound(const ReplayStart& start) {
    Replay empty;
    empty.start = start;
    // The frames count and the end line's count grow with the run.
    return replayText(empty).size() + 2 * kWholeNumberBytes;
}

// For a new-frame event this is 21 + 32 + 0 + 1 = 54 bytes, the last one for the line break.
std::size_t replayLineBytesBound(const InputEvent& event) {
    return kWholeNumberBytes + kFixedWordsBytes + std::visit(LineBound{}, event.action) + 1;
}

// For the text "a b" this is 32 + 21 + 10 + 1 = 64 bytes, though "note 5 a%20b" and its line break
// take 13.
std::size_t replayLineBytesBound(const ReplayNote& note) {
    return kFixedWordsBytes + kWholeNumberBytes + textBytesBound(note.text) + 1;
}

// Used by both the writer and checkEndLine(), so the two cannot drift apart. A changed format here
// makes existing files fail their check.
std::string replayEndLine(std::string_view body, std::size_t lines) {
    return "end " + std::to_string(lines) + " " + hex16(fnv1a64(body)) + "\n";
}

// The cleaned name is a local variable because the reader keeps a reference to it. Only a Refusal
// becomes a message; other exceptions, such as running out of memory, pass on to the caller.
ReplayRead parseReplay(std::string_view text, const std::string& sourceName, const GameIdentity& game) {
    const std::string source = engine::printable(sourceName);
    try {
        return ReplayRead{Reader(text, source, game).read(), {}};
    } catch (const Refusal& refusal) {
        // Lines of the file may hold any bytes; the message goes to a terminal.
        return ReplayRead{std::nullopt, engine::printable(refusal.why)};
    }
}

ReplayRead readReplay(const std::filesystem::path& file, const GameIdentity& game) {
    const std::string name = file.string();
    // Only a regular file, and never more than a replay can be: a pipe or a
    // device named as a replay is refused without waiting on it.
    const engine::BoundedRead read = engine::readBoundedFile(file, kReplayMaxBytes);
    // Each failure gets its own wording, and the name is made printable along with it. Text that
    // was read goes on to parseReplay(), which cleans the name itself.
    switch (read.status) {
        case engine::BoundedRead::Status::Read:
            return parseReplay(read.text, name, game);
        case engine::BoundedRead::Status::Missing:
            return ReplayRead{std::nullopt, engine::printable("cannot read \"" + name + "\": there is no such file")};
        case engine::BoundedRead::Status::NotRegular:
            return ReplayRead{std::nullopt, engine::printable("cannot read \"" + name + "\": it is not a file")};
        case engine::BoundedRead::Status::TooLarge:
            return ReplayRead{std::nullopt, engine::printable(name + " is more than a replay can be (" +
                                                              std::to_string(kReplayMaxBytes) + " bytes)")};
        case engine::BoundedRead::Status::Unreadable:
            // Falls to the message below, the one that adds the reason given by the read.
            break;
    }
    return ReplayRead{std::nullopt, engine::printable("cannot read \"" + name + "\": " + read.error)};
}

}  // namespace platform
