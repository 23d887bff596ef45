#pragma once

#include <map>
#include <string>

namespace web {

/// The phone's buzz: some of the game's sounds also vibrate the phone where
/// the browser can (`navigator.vibrate`). Being tied to the sounds, the buzz
/// follows the game's sound switch: a game that plays no sound never buzzes.
class WebHaptics {
public:
    /// Milliseconds of buzz by clip name.
    explicit WebHaptics(std::map<std::string, int, std::less<>> buzzes) : buzzes_(std::move(buzzes)) {}

    /// The game started playing `clip`.
    void clipPlayed(const std::string& clip) const;

private:
    std::map<std::string, int, std::less<>> buzzes_;
};

}  // namespace web
