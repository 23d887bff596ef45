/*
 * Reads a whole file into memory under a size bound. The file is opened first and examined through
 * its descriptor, so the checks and the reads concern the same file even if its path changes
 * meanwhile. The reported size rejects early and sizes the first buffer; the read loop still
 * enforces the bound as bytes arrive.
 */
#include "engine/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileDescriptor.h"

namespace engine {

namespace {

BoundedRead failed(BoundedRead::Status status, std::size_t limit, std::string error = {}) {
    BoundedRead result;
    result.status = status;
    result.error = std::move(error);
    result.limit = limit;
    return result;
}

}  // namespace

std::string BoundedRead::problem() const {
    switch (status) {
    case Status::Read:
    case Status::Missing:
        return {};
    case Status::NotRegular:
        return "is not a regular file";
    case Status::TooLarge:
        return "is larger than " + std::to_string(limit) + " bytes";
    case Status::Unreadable:
        return "cannot be read (" + error + ")";
    }
    return {};
}

BoundedRead readBoundedFile(const std::filesystem::path& file, std::size_t limit) {
    // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
    const FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (descriptor.get() < 0) {
        return failed(errno == ENOENT ? BoundedRead::Status::Missing : BoundedRead::Status::Unreadable, limit,
                      errnoText());
    }
    struct stat info {};
    if (::fstat(descriptor.get(), &info) != 0) {
        return failed(BoundedRead::Status::Unreadable, limit, errnoText());
    }
    if (!S_ISREG(info.st_mode)) {
        return failed(BoundedRead::Status::NotRegular, limit);
    }
    if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        return failed(BoundedRead::Status::TooLarge, limit);
    }
    BoundedRead result;
    result.status = BoundedRead::Status::Read;
    result.limit = limit;
    // One byte past the bound tells a file that grew while being read.
    std::string& text = result.text;
    // A 10-byte file gets 11 bytes: once 10 are filled, the next read still has a free byte and
    // can return 0 for the end without growing the buffer.
    text.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        // A full buffer must grow before the next read, since asking for zero bytes returns 0 and
        // would pass for the end of the file.
        if (filled == text.size()) {
            if (text.size() > limit) {
                return failed(BoundedRead::Status::TooLarge, limit);
            }
            // With limit 100, 61 bytes grow to min(101, 122) = 101; filling all of those proves
            // the file too large.
            text.resize(std::min(limit + 1, text.size() * 2));
        }
        const ssize_t count = ::read(descriptor.get(), text.data() + filled, text.size() - filled);
        if (count == 0) {
            break;
        }
        if (count < 0) {
            // A signal came before any byte was read, so the read is tried again.
            if (errno == EINTR) {
                continue;
            }
            return failed(BoundedRead::Status::Unreadable, limit, errnoText());
        }
        filled += static_cast<std::size_t>(count);
    }
    if (filled > limit) {
        return failed(BoundedRead::Status::TooLarge, limit);
    }
    text.resize(filled);
    return result;
}

}  // namespace engine
