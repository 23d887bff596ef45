#pragma once

// The input script: one timed event per line, for example
//
//   12 touch begin 0 360 200
//   20 mouse down 360 640
//   40 press BUTTON_PLAY
//   60 mic 0.5
//   80 ad interstitial fail-load No fill
//
// Positions are pixels from the bottom left (y grows upwards). Events of
// frame N are applied, in file order, just before frame N is stepped; frame 1
// is the first step. docs/cli.md has the full format.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Advertising.h"

namespace platform {

namespace input_event {

enum class TouchAction { Begin, Move, End, Cancel };
enum class MouseAction { Down, Up, Move };

struct Touch {
    TouchAction action = TouchAction::Begin;
    int fingerId = 0;
    glm::vec2 position{0.0f};
};
/// The primary button; a down or up without a position keeps the pointer
/// where it is.
struct Mouse {
    MouseAction action = MouseAction::Down;
    std::optional<glm::vec2> position;
};
struct Back {};
/// A press of the interface button on the object of that name.
struct Press {
    std::string objectName;
};
struct Focus {
    bool hasFocus = true;
};
/// Every held touch and button let go at once, as when an advertisement
/// covers the screen.
struct ReleaseAll {};
/// The input turns to a new frame without a step between (a host that was
/// in the background): the edges of the last frame end.
struct NewFrame {};
/// The screen the input is measured on changes size (a window resized).
struct Screen {
    int width = 720;
    int height = 1280;
};
/// From now on the microphone hears this steady amplitude (-1 to 1).
struct MicLevel {
    float amplitude = 0.0f;
};
/// A block of microphone samples (-1 to 1), heard before the steady level.
struct MicSamples {
    std::vector<float> samples;
};
/// What the advertising network or the viewer does to the newest
/// advertisement of a format.
struct Ad {
    enum class Action { FailLoad, LoadOk, Open, Close, Leave, Reward, FailShow };
    engine::AdFormat format = engine::AdFormat::Banner;
    Action action = Action::Open;
    std::string message;  // of fail-load and fail-show
    double amount = 0.0;  // of reward
    std::string rewardType;
};

}  // namespace input_event

using InputAction = std::variant<input_event::Touch, input_event::Mouse, input_event::Back, input_event::Press,
                                 input_event::Focus, input_event::ReleaseAll, input_event::NewFrame, input_event::Screen,
                                 input_event::MicLevel, input_event::MicSamples, input_event::Ad>;

struct InputEvent {
    std::int64_t frame = 1;
    int line = 0;  // line number in the script, for messages
    InputAction action;
};

/// A parsed script: its events in file order, frames never decreasing.
class InputScript {
public:
    /// The script in `text`, or nullopt with one message in `error` that
    /// names `sourceName` and the line.
    static std::optional<InputScript> parse(std::string_view text, const std::string& sourceName,
                                            std::string& error);

    const std::vector<InputEvent>& events() const { return events_; }
    /// The events of `frame`, in file order (empty when there are none).
    std::vector<const InputEvent*> eventsOf(std::int64_t frame) const;
    /// The event as a script line would write it, for messages.
    static std::string describe(const InputEvent& event);
    /// One line of a script whose line before was of `previousFrame`: its
    /// event; nullopt for a blank or comment line, or with one message in
    /// `error` (naming `sourceName` and `lineNumber`) for a bad one.
    static std::optional<InputEvent> parseOneLine(std::string_view line, int lineNumber, std::int64_t previousFrame,
                                                  const std::string& sourceName, std::string& error);
    /// The script line that parses back to exactly this event: numbers in
    /// full, every sample. Names and messages are written as they are, so
    /// they must hold no line break, '#' or (except a name or message at
    /// the end of the line) blank.
    static std::string exactLine(const InputEvent& event);

private:
    std::vector<InputEvent> events_;
};

/// Reads a script a line at a time as the run goes, so that a run holds one
/// event however long its script is. The stream must outlive the reader.
class InputScriptReader {
public:
    InputScriptReader(std::istream& in, std::string sourceName);

    /// The next event in file order; nullopt at the end of the script or at
    /// the first bad line, which error() then names.
    std::optional<InputEvent> next();
    /// Empty, or one message naming the source and the line.
    const std::string& error() const { return error_; }

private:
    std::istream& in_;
    std::string sourceName_;
    std::string line_;  // kept to reuse its storage
    int lineNumber_ = 0;
    std::int64_t previousFrame_ = 1;
    std::string error_;
};

}  // namespace platform
