#include "platform/common/AtomicFile.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileDescriptor.h"

namespace platform {

namespace {

// Older than this, a temporary is an orphan whatever its name says (the
// process id may since have been given to another program).
constexpr auto kOrphanAge = std::chrono::minutes(10);

// The page's files live in its own memory: no other process writes there, so
// every temporary found is an orphan.
#ifdef __EMSCRIPTEN__
constexpr bool kOnlyWriter = true;
#else
constexpr bool kOnlyWriter = false;
#endif

using engine::errnoText;
using engine::FileDescriptor;

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only lasting once the folder entry itself reaches the disk.
// Some file systems cannot sync a folder; the new file is in place anyway.
void syncFolder(const std::filesystem::path& folder) {
    const FileDescriptor descriptor(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.valid()) {
        ::fsync(descriptor.get());
    }
}

std::optional<std::string> fillTemporary(FileDescriptor& descriptor, std::string_view bytes) {
    if (!writeAll(descriptor.get(), bytes)) {
        return "cannot write the temporary file: " + errnoText();
    }
    if (::fsync(descriptor.get()) != 0) {
        return "cannot flush the temporary file: " + errnoText();
    }
    if (!descriptor.close()) {
        return "cannot close the temporary file: " + errnoText();
    }
    return std::nullopt;
}

// The process id written into a temporary's name, or 0.
pid_t ownerOf(std::string_view rest) {
    long owner = 0;
    const auto [end, problem] = std::from_chars(rest.data(), rest.data() + rest.size(), owner);
    if (problem != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != '-' ||
        owner <= 0) {
        return 0;
    }
    return static_cast<pid_t>(owner);
}

bool ownerIsGone(pid_t owner) { return owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH; }

bool isOld(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        return false;
    }
    const auto age = std::chrono::seconds(::time(nullptr) - info.st_mtime);
    return age > kOrphanAge;
}

}  // namespace

std::string temporaryPrefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp-"; }

bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    // The file system cannot refuse for us: a hard link fails when `to`
    // exists, and never replaces it.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    if (errno == EEXIST) {
        return false;
    }
    // No hard links here either; check first (only another copy of the game
    // could slip in between).
    struct stat existing {};
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> writeAtomically(const std::filesystem::path& target, std::string_view bytes,
                                           Placement placement) {
    // mkostemp creates the file new (O_CREAT | O_EXCL): a link planted under
    // the name is never followed.
    std::string temporaryName = (target.parent_path() / (temporaryPrefix(target) + std::to_string(::getpid()) +
                                                         "-XXXXXX"))
                                    .string();
    FileDescriptor descriptor(::mkostemp(temporaryName.data(), O_CLOEXEC));
    if (!descriptor.valid()) {
        return "cannot create a temporary file in " + target.parent_path().string() + ": " + errnoText();
    }
    std::optional<std::string> error = fillTemporary(descriptor, bytes);
    if (!error) {
        if (placement == Placement::Replace) {
            if (::rename(temporaryName.c_str(), target.c_str()) != 0) {
                error = "cannot rename the temporary file over it: " + errnoText();
            }
        } else if (!renameWithoutReplacing(temporaryName, target)) {
            error = errno == EEXIST ? std::string("it already exists")
                                    : "cannot rename the temporary file to it: " + errnoText();
        }
    }
    if (error) {
        ::unlink(temporaryName.c_str());
        return error;
    }
    syncFolder(target.parent_path());
    return std::nullopt;
}

void removeLeftoverTemporaries(const std::filesystem::path& target) {
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !entry.is_regular_file(error)) {
            continue;
        }
        const pid_t owner = ownerOf(std::string_view(name).substr(prefix.size()));
        if (kOnlyWriter || ownerIsGone(owner) || isOld(entry.path())) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace platform
