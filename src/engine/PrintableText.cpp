/*
 * Checks text for valid UTF-8 and makes it fit to show. Both public functions step through the
 * text by the length utf8SequenceLength reports; on a bad byte isValidUtf8 gives up, while
 * printable writes it as hex and goes on.
 */
#include "engine/PrintableText.h"

#include <cstdint>

namespace engine {

namespace {

// The length of the valid UTF-8 sequence that starts `text`, or 0 when it
// does not start with one.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
    const std::uint8_t lead = byte(0);
    std::size_t length = 0;
    std::uint8_t lowest = 0x80;  // bounds of the second byte, to refuse overlong
    std::uint8_t highest = 0xBF;  // forms, surrogates and code points past U+10FFFF
    // The caller passes at least one byte. Leads 0xC0 and 0xC1 fall through to the refusal, as
    // they could only start overlong forms of ASCII.
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = lead == 0xE0 ? 0xA0 : 0x80;
        highest = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = lead == 0xF0 ? 0x90 : 0x80;
        highest = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first, so a sequence cut off at the end of the text is refused before
    // its missing bytes are read.
    if (text.size() < length || byte(1) < lowest || byte(1) > highest) {
        return 0;
    }
    for (std::size_t index = 2; index < length; ++index) {
        if (byte(index) < 0x80 || byte(index) > 0xBF) {
            return 0;
        }
    }
    return length;
}

bool isControl(char character) {
    const auto byte = static_cast<std::uint8_t>(character);
    return byte < 0x20 || byte == 0x7F;
}

void appendHex(std::string& out, char character) {
    constexpr char kDigits[] = "0123456789abcdef";
    const auto byte = static_cast<std::uint8_t>(character);
    out += "\\x";
    // High half first: a newline, 0x0A, becomes \x0a.
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0x0F];
}

}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t length = utf8SequenceLength(text.substr(position));
        if (length == 0 || isControl(text[position])) {
            appendHex(out, text[position]);
            // Moves on by a single byte, so a valid character right after a bad byte is still
            // kept.
            ++position;
            continue;
        }
        out.append(text.substr(position, length));
        position += length;
    }
    return out;
}

bool isValidUtf8(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t length = utf8SequenceLength(text.substr(position));
        if (length == 0) {
            return false;
        }
        position += length;
    }
    return true;
}

}  // namespace engine
