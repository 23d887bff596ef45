#pragma once

// A replay: everything from outside that a run's world saw, so that the
// same game plays the run again exactly. A text file, docs/replays.md has
// the format:
//
//   gapwing-replay 1
//   game 1.0 3f2a9c0d11e4b7a5
//   seed 7
//   ...
//   events
//   12 touch begin 0 360 200
//   end 1 9c01d2e3f4a5b6c7
//
// Reading is strict: a file that is damaged, cut short, not a replay, made
// by another game or version, or too big is refused with one message.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Advertising.h"
#include "engine/Services.h"
#include "platform/common/GameIdentity.h"
#include "platform/common/InputScript.h"

namespace platform {

/// What the world started from.
struct ReplayStart {
    GameIdentity game;
    std::uint64_t seed = 1;
    std::string scene = "Intro";
    int screenWidth = 720;
    int screenHeight = 1280;
    std::string operatingSystem;
    engine::LocalTime clock;
    /// The advertising SDK's timing and units.
    int adLoadFrames = 8;
    int adAutoCloseFrames = 40;
    engine::AdUnitSettings adUnits{};
    /// The stored settings at the start; the replay plays on a copy.
    std::map<std::string, std::int32_t> settings;
};

/// Something the run itself noticed about its input, kept so that playing
/// it again can say the same.
struct ReplayNote {
    std::int64_t frame = 0;
    std::string text;
};

struct Replay {
    ReplayStart start;
    /// Frames the run stepped.
    std::int64_t frames = 0;
    /// In frame order; none after `frames`.
    std::vector<InputEvent> events;
    std::vector<ReplayNote> notes;
    /// The highest score the run reached in each stage it played.
    std::map<std::string, std::int32_t> bestScores;
};

/// Each step of a replay lasts the game's 1/40 s, whatever the live frame
/// took: the simulator's steps last as long.
inline constexpr double kReplayStepSeconds = 1.0 / 40.0;

/// The newest format this game writes and the only one it reads.
inline constexpr int kReplayFormat = 1;
/// Bigger files are refused unread: a five-minute run is a few kilobytes.
inline constexpr std::uintmax_t kReplayMaxBytes = 16 * 1024 * 1024;

/// The whole file.
std::string replayText(const Replay& replay);
/// At most the bytes a replay starting at `start` spends beside its event
/// and note lines, however long the run.
std::size_t replayHeaderBytesBound(const ReplayStart& start);
/// At most the bytes of the line of `event` (or `note`), line break
/// included, found without writing it: cheap enough for every event.
std::size_t replayLineBytesBound(const InputEvent& event);
std::size_t replayLineBytesBound(const ReplayNote& note);
/// The end line that closes `body` (every byte before it), which holds
/// `lines` event and note lines.
std::string replayEndLine(std::string_view body, std::size_t lines);

struct ReplayRead {
    std::optional<Replay> replay;
    /// One line saying what is wrong, when `replay` is empty.
    std::string error;
};

/// Reads `text` (named `sourceName` in messages), refusing it unless this
/// game (`game`) made it.
ReplayRead parseReplay(std::string_view text, const std::string& sourceName, const GameIdentity& game);
/// Reads the file at `file`, refusing one too big before reading it.
ReplayRead readReplay(const std::filesystem::path& file, const GameIdentity& game);

}  // namespace platform
