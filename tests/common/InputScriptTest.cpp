/*
 * Checks how the text of an input script becomes events, each with a frame, a line number and one
 * kind of action. Good scripts go through `parseOrFail`, and the tests then look into the
 * resulting events. Refused ones are parsed whole and also read line by line through `readAll`,
 * and both ways must give the same message. Events are compared between the two ways as described
 * text with the line number added. The tests also hold that messages and descriptions are
 * printable, while a name inside an event keeps its raw bytes.
 */
#include <optional>
#include <sstream>
#include <string>
#include <vector>
#include <variant>

#include <gtest/gtest.h>

#include "engine/PrintableText.h"
#include "platform/common/InputScript.h"

namespace {

using namespace platform::input_event;
using platform::InputScript;

// A refused text fails the test with the parser's message but doesn't stop it. The caller gets an
// empty script, so tests that index events first assert how many there are.
InputScript parseOrFail(const std::string& text) {
    std::string error;
    std::optional<InputScript> script = InputScript::parse(text, "script.txt", error);
    EXPECT_TRUE(script) << error;
    return script.value_or(InputScript{});
}

// The script mixes in a comment line, a blank line, a trailing comment and a Windows line ending.
// None of them may become an event or spoil the last number of its line.
TEST(InputScript, ReadsEveryKindOfEvent) {
    const InputScript script = parseOrFail(
        "# a comment line\n"
        "\n"
        "12 touch begin 0 360 200\n"
        "12 touch move 0 370.5 210   # trailing comment\n"
        "15 touch end 0 370 210\n"
        "16 touch cancel 3 1 2\r\n"
        "20 mouse down 360 640\n"
        "21 mouse up\n"
        "22 mouse move 10 20\n"
        "30 back\n"
        "40 press BUTTON LEVEL 2\n"
        "50 focus off\n"
        "55 focus on\n"
        "60 mic 0.5\n"
        "61 mic-samples 0.1 0.5 -0.3 1 -1\n");
    const auto& events = script.events();
    // Fifteen lines give thirteen events, as the comment and the blank line make none. The lookups
    // below rely on this count.
    ASSERT_EQ(events.size(), 13u);

    const auto& begin = std::get<Touch>(events[0].action);
    EXPECT_EQ(events[0].frame, 12);
    EXPECT_EQ(events[0].line, 3);
    EXPECT_EQ(begin.action, TouchAction::Begin);
    EXPECT_EQ(begin.fingerId, 0);
    EXPECT_EQ(begin.position, glm::vec2(360, 200));
    EXPECT_EQ(std::get<Touch>(events[1].action).position, glm::vec2(370.5f, 210));
    EXPECT_EQ(std::get<Touch>(events[2].action).action, TouchAction::End);
    EXPECT_EQ(std::get<Touch>(events[3].action).action, TouchAction::Cancel);
    EXPECT_EQ(std::get<Touch>(events[3].action).fingerId, 3);

    const auto& down = std::get<Mouse>(events[4].action);
    EXPECT_EQ(down.action, MouseAction::Down);
    EXPECT_EQ(down.position, glm::vec2(360, 640));
    EXPECT_FALSE(std::get<Mouse>(events[5].action).position) << "an up without a position keeps the pointer";
    EXPECT_EQ(std::get<Mouse>(events[6].action).action, MouseAction::Move);

    EXPECT_TRUE(std::holds_alternative<Back>(events[7].action));
    // An object name runs to the end of the line, spaces included, and is not split into words.
    EXPECT_EQ(std::get<Press>(events[8].action).objectName, "BUTTON LEVEL 2");
    EXPECT_FALSE(std::get<Focus>(events[9].action).hasFocus);
    EXPECT_TRUE(std::get<Focus>(events[10].action).hasFocus);
    EXPECT_FLOAT_EQ(std::get<MicLevel>(events[11].action).amplitude, 0.5f);
    // The samples 1 and -1 are accepted: the ends of the range belong to it.
    EXPECT_EQ(std::get<MicSamples>(events[12].action).samples, (std::vector<float>{0.1f, 0.5f, -0.3f, 1.0f, -1.0f}));
}

// The SDK hands a reward's amount over as a double: a float would turn 1.9
// into 1.899999976158142 in the log.
TEST(InputScript, RewardAmountsAreReadAsDoubles) {
    const InputScript script = parseOrFail(
        "1 ad rewarded reward 1.9 coins\n"
        "2 ad rewarded reward 100000 coins\n"
        "3 ad rewarded reward 0.1 coins\n");
    const double expected[] = {1.9, 100000.0, 0.1};
    ASSERT_EQ(script.events().size(), 3u);
    for (std::size_t at = 0; at < 3; ++at) {
        // Compared exactly on purpose. 1.9 and 0.1 change when they pass through a float, whereas
        // 100000 would survive it.
        EXPECT_EQ(std::get<Ad>(script.events()[at].action).amount, expected[at]);
    }
}

TEST(InputScript, EventsOfAFrameComeInFileOrder) {
    // Frame 1 lies before the first event and frame 4 in a gap, and both give an empty list. The
    // line numbers tell the three events of frame 5 apart and so prove their order.
    const InputScript script = parseOrFail("3 back\n5 mouse down 1 1\n5 mouse up 1 1\n5 back\n9 back\n");
    EXPECT_TRUE(script.eventsOf(1).empty());
    EXPECT_TRUE(script.eventsOf(4).empty());
    const auto fifth = script.eventsOf(5);
    ASSERT_EQ(fifth.size(), 3u);
    EXPECT_EQ(fifth[0]->line, 2);
    EXPECT_EQ(fifth[1]->line, 3);
    EXPECT_EQ(fifth[2]->line, 4);
    EXPECT_EQ(script.eventsOf(9).size(), 1u);
}

// Nothing to do is not an error, whether the text is empty or holds just comments and blanks.
TEST(InputScript, EmptyTextIsAnEmptyScript) {
    EXPECT_TRUE(parseOrFail("").events().empty());
    EXPECT_TRUE(parseOrFail("# nothing\n\n   \n").events().empty());
}

// A text to refuse, the line to be blamed, counted from 1, and a piece of the message that names
// the reason.
struct BadLine {
    std::string text;
    int line;
    std::string messagePart;
};

class InputScriptRefused : public ::testing::TestWithParam<BadLine> {};

// The reader the run uses, one line at a time: the events before the bad
// line, then nothing more and the same message as parsing the whole text.
std::string readAll(const std::string& text, std::vector<std::string>& described) {
    std::istringstream in(text);
    platform::InputScriptReader reader(in, "script.txt");
    // `next` gives none both at the end of the text and at a bad line. The reader's error tells
    // them apart: it is empty after a clean end.
    while (const std::optional<platform::InputEvent> event = reader.next()) {
        described.push_back(InputScript::describe(*event) + " @" + std::to_string(event->line));
    }
    return reader.error();
}

TEST_P(InputScriptRefused, NamingFileAndLine) {
    std::string error;
    EXPECT_FALSE(InputScript::parse(GetParam().text, "script.txt", error));
    std::vector<std::string> described;
    EXPECT_EQ(readAll(GetParam().text, described), error) << "read line by line";
    const std::string where = "script.txt:" + std::to_string(GetParam().line) + ": ";
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the file and line. For the text "# ok", then "12", that is
    // "script.txt:2: ".
    EXPECT_EQ(error.rfind(where, 0), 0u) << error;
    EXPECT_NE(error.find(GetParam().messagePart), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // Text that `printable` leaves unchanged has nothing left to escape, so the echoed words must
    // have been escaped already.
    EXPECT_EQ(engine::printable(error), error) << "no raw control or non-UTF-8 bytes: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptRefused,
    ::testing::Values(BadLine{"touch begin 0 1 2\n", 1, "frame number"}, BadLine{"0 back\n", 1, "frame number"},
                      BadLine{"-4 back\n", 1, "frame number"}, BadLine{"1.5 back\n", 1, "frame number"},
                      BadLine{"# ok\n12\n", 2, "expected an event"}, BadLine{"3 jump\n", 1, "unknown event \"jump\""},
                      BadLine{"3 touch begin 0 1\n", 1, "touch begin|move|end|cancel FINGER X Y"},
                      BadLine{"3 touch begin 0 1 2 3\n", 1, "FINGER X Y"},
                      BadLine{"3 touch press 0 1 2\n", 1, "touch begin|move|end|cancel"},
                      BadLine{"3 touch begin -1 1 2\n", 1, "finger id"},
                      BadLine{"3 touch begin x 1 2\n", 1, "finger id"},
                      BadLine{"3 touch begin 0 left 2\n", 1, "number for x"},
                      BadLine{"3 touch begin 0 1 nan\n", 1, "number for y"},
                      BadLine{"3 touch begin 0 1 inf\n", 1, "number for y"},
                      BadLine{"3 mouse\n", 1, "mouse down|up"}, BadLine{"3 mouse click 1 2\n", 1, "mouse down|up"},
                      BadLine{"3 mouse down 1\n", 1, "mouse down|up"}, BadLine{"3 mouse move\n", 1, "mouse move X Y"},
                      BadLine{"3 back now\n", 1, "FRAME back"}, BadLine{"3 press\n", 1, "press OBJECT_NAME"},
                      BadLine{"3 focus\n", 1, "focus on|off"}, BadLine{"3 focus maybe\n", 1, "focus on|off"},
                      BadLine{"3 mic\n", 1, "mic AMPLITUDE"}, BadLine{"3 mic 0.5 0.6\n", 1, "mic AMPLITUDE"},
                      BadLine{"3 mic loud\n", 1, "number"}, BadLine{"3 mic 1.5\n", 1, "between -1 and 1"},
                      BadLine{"3 mic-samples\n", 1, "at least one sample"},
                      BadLine{"3 mic-samples 0.1 -2\n", 1, "between -1 and 1"},
                      BadLine{"1 back\n10 back\n\n9 back\n", 4, "frame 9 comes after frame 10"},
                      // Found by fuzz_input_script: the words of a bad line are
                      // echoed, and a terminal would obey their escape codes.
                      BadLine{"3 jump\x1b[2J\n", 1, "unknown event \"jump\\x1b[2J\""},
                      BadLine{"3 mic \x07\n", 1, "got \"\\x07\""},
                      BadLine{"3 touch begin 0 1 \xff\n", 1, "got \"\\xff\""}));

// The last line has no newline and must still give its event.
TEST(InputScript, ReadLineByLineItGivesTheEventsOfTheWholeText) {
    const std::string text =
        "# a comment line\n\n12 touch begin 0 360 200\n12 touch move 0 370.5 210   # trailing\n"
        "16 touch cancel 3 1 2\r\n21 mouse up\n30 back\n40 press BUTTON LEVEL 2\n50 focus off\n"
        "60 mic 0.5\n61 mic-samples 0.1 0.5 -0.3 1 -1\n70 back";  // no newline at the end
    std::vector<std::string> expected;
    const InputScript whole = parseOrFail(text);
    for (const platform::InputEvent& event : whole.events()) {
        expected.push_back(InputScript::describe(event) + " @" + std::to_string(event.line));
    }
    std::vector<std::string> described;
    EXPECT_EQ(readAll(text, described), "");
    EXPECT_EQ(described, expected);
    // The fixed count keeps the comparison from passing when both ways lose the same events.
    EXPECT_EQ(described.size(), 10u);
}

TEST(InputScript, APressOfAnyNameIsDescribedInPrintableText) {
    // Found by fuzz_input_script: a name that is not UTF-8 reached the
    // simulator's notes as it was.
    std::string error;
    // The parser accepts these names, so the escaping is left to `describe`. Each byte that can't
    // be printed becomes a backslash, an x and two hex digits, and the tab in the second name
    // becomes \x09.
    const auto script = InputScript::parse("1 press Butt\x8c\x91\xdf Spaces\n2 press Tab\there\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events().size(), 2u);
    EXPECT_EQ(InputScript::describe(script->events()[0]), "1 press Butt\\x8c\\x91\\xdf Spaces");
    EXPECT_EQ(InputScript::describe(script->events()[1]), "2 press Tab\\x09here");
    EXPECT_EQ(std::get<platform::input_event::Press>(script->events()[0].action).objectName, "Butt\x8c\x91\xdf Spaces")
        << "the name itself is kept as written";
}

}  // namespace
