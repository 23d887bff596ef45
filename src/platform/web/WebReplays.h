#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/common/ReplayFile.h"

namespace web {

class WebHost;

/// The page's side of replays: the replay a page address names
/// (?replay=NAME, a file of the replays folder), and the calls the page
/// makes (keep the run so far, check a file the player opened, the
/// playback controls, an account of the run for the browser test).
class WebReplays {
public:
    /// The replay of that name in `folder`, read as strictly as any file;
    /// `error` is one line when it cannot be played.
    static std::optional<platform::Replay> open(const std::filesystem::path& folder, const std::string& name,
                                                const std::filesystem::path& shippedDataDir, std::string& error);

    /// A key pressed while a replay is watched: true when it was the
    /// playback's (Space or P pauses, 1 and 4 set the speed, Escape leaves).
    static bool playbackKey(WebHost& host, const char* key);
    /// Back to playing: the page opens again without the replay.
    static void leavePlayback();
};

}  // namespace web
