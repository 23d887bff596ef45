#include "platform/sdl/DesktopLog.h"

#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

// The log file started afresh, or -1 (said once on `terminal`). O_NONBLOCK:
// opening a pipe for writing would otherwise wait for a reader; nothing is
// cut short before the file is known to be regular.
int openLogFile(const std::filesystem::path& file, std::ostream& terminal) {
    if (file.empty()) {
        return -1;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    engine::FileDescriptor descriptor(::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644));
    struct stat info {};
    std::string problem;
    if (!descriptor.valid()) {
        problem = engine::errnoText();
    } else if (::fstat(descriptor.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else if (::ftruncate(descriptor.get(), 0) != 0) {
        problem = engine::errnoText();
    }
    if (problem.empty()) {
        return descriptor.release();
    }
    terminal << "gapwing: cannot write the debug log " << file.string() << " (" << problem << ")\n" << std::flush;
    return -1;
}

}  // namespace

FileLog::FileLog(const std::filesystem::path& file, bool echo, std::ostream& terminal)
    : file_(file), descriptor_(openLogFile(file, terminal)), echo_(echo), terminal_(terminal) {}

void FileLog::record(std::string_view line) {
    if (!descriptor_.valid()) {
        return;
    }
    // One write a line, straight to the file: the log is read after a crash too.
    std::string text(line);
    text += '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor_.get(), text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return;  // a full disk: the game goes on without the rest of the line
        }
        written += static_cast<std::size_t>(count);
    }
}

void FileLog::write(std::string_view line) {
    record(line);
    if (echo_) {
        terminal_ << line << '\n' << std::flush;
    }
}

void PlayerNotices::write(std::string_view line) {
    // The set's insertion result is true only for a line not seen before, so a repeat reaches the
    // terminal only while the debug log echoes.
    const bool firstTime = told_.emplace(line).second;
    if (firstTime || debugLog_.echoes()) {
        terminal_ << line << '\n' << std::flush;
    }
    debugLog_.record(line);
}

}  // namespace desktop
