/*
 * Routes log lines to a file, to the terminal or to both. PlayerNotices hands its lines to
 * FileLog::record and not to write, because it has already decided about the terminal itself;
 * write would print the line a second time while echo is on.
 */
#include "platform/sdl/DesktopLog.h"

#include <ostream>
#include <system_error>

namespace desktop {

FileLog::FileLog(const std::filesystem::path& file, bool echo, std::ostream& terminal)
    : file_(file), echo_(echo), terminal_(terminal) {
    if (file_.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    out_.open(file_, std::ios::out | std::ios::trunc);
    if (!out_) {
        terminal_ << "gapwing: cannot write the debug log " << file_.string() << '\n' << std::flush;
    }
}

void FileLog::record(std::string_view line) {
    if (out_) {
        // Flushed line by line: the log is read after a crash too.
        out_ << line << '\n' << std::flush;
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
