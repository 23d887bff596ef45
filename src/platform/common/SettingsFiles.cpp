/*
 * Reads, replaces and sets aside a file through POSIX calls, handing failures back as statuses or
 * error texts. replaceAtomically fills a temporary file beside the target, flushes and closes it,
 * renames it over the target and then syncs the folder, so the target name holds either the old
 * content or the complete new one. A run cut short can leave its temporary file behind, which
 * removeLeftoverTemporaries finds by the shared name prefix. moveAside tries numbered names until
 * one is free.
 */
#include "platform/common/SettingsFiles.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::settings_files {

namespace {

// Reads errno at the moment of the call, so it has to run before another system call can change
// the value.
std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

// Used for both creating and cleaning up temporary files; if the two built different names,
// leftovers would not be found.
std::string temporaryPrefix(const std::filesystem::path& target) { return target.filename().string() + ".tmp-"; }

// Closes the descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }
    /// Closes now, for callers that must see the error close reports.
    bool close() {
        // The member is cleared first, so the destructor does not close the same number again,
        // which by then may belong to another file.
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// One write may accept just part of the text, so the loop drops what was taken and sends the rest.
// A call interrupted by a signal is repeated with the same text.
bool writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only lasting once the folder entry itself reaches the disk.
// Some file systems cannot sync a folder; the new file is in place anyway.
void syncFolder(const std::filesystem::path& folder) {
    const FileDescriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor.valid()) {
        ::fsync(descriptor.get());
    }
}

// Writes, flushes and closes the temporary file; an error text on failure.
std::optional<std::string> fillTemporary(FileDescriptor& descriptor, std::string_view text) {
    if (!writeAll(descriptor.get(), text)) {
        return "cannot write the temporary file: " + errnoText();
    }
    // Must come before the rename in replaceAtomically; otherwise a power cut could leave the
    // target name on content that never reached the disk.
    if (::fsync(descriptor.get()) != 0) {
        return "cannot flush the temporary file: " + errnoText();
    }
    if (!descriptor.close()) {
        return "cannot close the temporary file: " + errnoText();
    }
    return std::nullopt;
}

// rename() without replacing: false with errno EEXIST when `to` exists.
bool renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // These two errors mean that the flag is not supported here, and they alone lead to the
    // fallback below. Another error, EEXIST included, is the final answer and stays in errno for
    // the caller.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    // The file system cannot refuse for us; check first (only another
    // instance of the game could slip in between).
    struct stat existing {};
    // Does not follow links, so a link that leads nowhere also counts as an existing name.
    if (::lstat(to.c_str(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

ReadResult readWhole(const std::filesystem::path& file) {
    const FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!descriptor.valid()) {
        // Absence has its own status, so that callers can tell a first start from a file that is
        // there but cannot be opened.
        if (errno == ENOENT) {
            return {ReadResult::Status::Missing, {}, {}};
        }
        return {ReadResult::Status::Unreadable, {}, errnoText()};
    }
    std::string text;
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        const ssize_t count = ::read(descriptor.get(), buffer.data(), buffer.size());
        // Zero marks the end of the file, so an empty file gives Read with an empty text.
        if (count == 0) {
            return {ReadResult::Status::Read, std::move(text), {}};
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {ReadResult::Status::Unreadable, {}, errnoText()};
        }
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

std::optional<std::string> replaceAtomically(const std::filesystem::path& target, std::string_view text) {
    // The temporary file shares the target's folder because rename cannot cross file systems.
    // mkostemp replaces the six X characters in place, so afterwards the string holds the real
    // name for the rename and the unlink.
    std::string temporaryName = (target.parent_path() / (temporaryPrefix(target) + "XXXXXX")).string();
    FileDescriptor descriptor(::mkostemp(temporaryName.data(), O_CLOEXEC));
    if (!descriptor.valid()) {
        return "cannot create a temporary file in " + target.parent_path().string() + ": " + errnoText();
    }
    std::optional<std::string> error = fillTemporary(descriptor, text);
    if (!error && ::rename(temporaryName.c_str(), target.c_str()) != 0) {
        error = "cannot rename the temporary file over it: " + errnoText();
    }
    // The target still has its old content here, and the error text was built before unlink could
    // change errno.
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
        // With the target "settings.json", a file "settings.json.tmp-a1B2c3" goes, while
        // "settings.json" itself lacks the prefix and stays.
        if (name.starts_with(prefix) && entry.is_regular_file(error)) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view suffix,
                                               std::string& error) {
    const std::string base = file.string() + std::string(suffix);
    for (int attempt = 1;; ++attempt) {
        // The first try has no number; later ones end in "-2", "-3" and so on.
        const std::filesystem::path candidate = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (renameWithoutReplacing(file, candidate)) {
            return candidate;
        }
        // A taken name is the one failure that another name can cure; retrying after others could
        // loop for ever.
        if (errno != EEXIST) {
            error = errnoText();
            return std::nullopt;
        }
    }
}

}  // namespace engine::settings_files
