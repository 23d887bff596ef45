#pragma once

// Reading a file that came from outside the game: only a regular file, and
// never more than a bound, so that a pipe, a device or a huge file cannot
// hang the game or eat the machine.

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

/// The whole content of a file, or why it was not read.
struct BoundedRead {
    enum class Status { Read, Missing, NotRegular, TooLarge, Unreadable };
    Status status = Status::Missing;
    std::string text;   // the bytes when Read
    std::string error;  // the reason when Unreadable

    bool read() const { return status == Status::Read; }
    /// Why the file was not read, to follow its name in a message ("is not a
    /// regular file"); empty when it was read or is missing.
    std::string problem() const;
    std::size_t limit = 0;
};

/// Reads `file` when it is a regular file (a link to one counts) of at most
/// `limit` bytes. Opening never waits, even on a pipe.
BoundedRead readBoundedFile(const std::filesystem::path& file, std::size_t limit);

/// The bounds on files the game reads.
inline constexpr std::size_t kSettingsFileLimit = 4 * 1024 * 1024;
inline constexpr std::size_t kSceneFileLimit = 16 * 1024 * 1024;
inline constexpr std::size_t kSmallFileLimit = 1024 * 1024;
inline constexpr std::size_t kPictureFileLimit = 256 * 1024 * 1024;

}  // namespace engine
