#include "platform/sdl/DesktopLog.h"

#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

FileLog::FileLog(const std::filesystem::path& file, bool echo, std::ostream& terminal)
    : file_(file), echo_(echo), terminal_(terminal) {
    if (file_.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    // O_NONBLOCK: opening a pipe for writing would otherwise wait for a
    // reader. Nothing is cut short before the file is known to be regular.
    const int descriptor = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    std::string problem;
    if (descriptor < 0) {
        problem = std::error_code(errno, std::generic_category()).message();
    } else if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
    } else if (::ftruncate(descriptor, 0) != 0) {
        problem = std::error_code(errno, std::generic_category()).message();
    }
    if (problem.empty()) {
        descriptor_ = descriptor;
        return;
    }
    if (descriptor >= 0) {
        ::close(descriptor);
    }
    terminal_ << "gapwing: cannot write the debug log " << file_.string() << " (" << problem << ")\n" << std::flush;
}

FileLog::~FileLog() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

void FileLog::record(std::string_view line) {
    if (descriptor_ < 0) {
        return;
    }
    // One write a line, straight to the file: the log is read after a crash too.
    std::string text(line);
    text += '\n';
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor_, text.data() + written, text.size() - written);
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
    const bool firstTime = told_.emplace(line).second;
    if (firstTime || debugLog_.echoes()) {
        terminal_ << line << '\n' << std::flush;
    }
    debugLog_.record(line);
}

}  // namespace desktop
