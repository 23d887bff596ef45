#pragma once

// An open POSIX file descriptor that closes itself, for the file code that
// must check each step (bounded reads, atomic writes).

#include <cerrno>
#include <string>
#include <system_error>

#include <unistd.h>

namespace engine {

class FileDescriptor {
public:
    /// Takes `descriptor` (what ::open returned: -1 holds none).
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
    /// Hands the descriptor on, open, to a new owner; this holds none.
    int release() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return descriptor;
    }
    /// Closes now, for callers that must see the error close reports.
    bool close() {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

/// What errno says, in words.
inline std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

}  // namespace engine
