// The desktop keeps the game's debug log in a file in the data folder; the
// terminal gets only what the player needs to know, each line once.

#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/World.h"
#include "platform/sdl/DesktopLog.h"
#include "SdlTestSupport.h"

namespace {

// Runs the file log and the player notices against a temporary folder and an in-memory terminal,
// then reads both back as lines and compares them with what was written. Most tests build the log
// directly on a path under that folder, while the last one goes through a whole offscreen host
// that is given the folder as its data folder. Several tests read the file while the log is still
// open, so a line has to be in the file by the time its write returns.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Works on a copy of the stream's text, so the terminal is not consumed and can be written to and
// read again.
std::vector<std::string> linesOf(const std::ostringstream& terminal) {
    std::istringstream in(terminal.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

class DesktopLog : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name and process id keep tests that run at the same time out of each other's
        // folder; clearing it first drops what an earlier run under the same id may have left.
        dir_ = std::filesystem::temp_directory_path() /
               ("gapwing-log-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    std::ostringstream terminal_;
};

TEST_F(DesktopLog, GameLinesGoToTheFileOnlyUnlessEchoed) {
    for (const bool echo : {false, true}) {
        std::ostringstream terminal;
        {
            // Neither the folder nor "sub" exists in the first round, so the log has to create the
            // missing parents. The second round reuses the path and still expects two lines, not
            // four.
            desktop::FileLog log(dir_ / "sub" / "gapwing.log", echo, terminal);
            log.write("OnCollisionEnter Point");
            log.write("Destroy");
        }
        EXPECT_EQ(linesOf(dir_ / "sub" / "gapwing.log"), (std::vector<std::string>{"OnCollisionEnter Point", "Destroy"}));
        EXPECT_EQ(linesOf(terminal).size(), echo ? 2u : 0u) << "echo " << echo;
    }
}

TEST_F(DesktopLog, EachRunStartsTheFileAfresh) {
    { desktop::FileLog(dir_ / "gapwing.log", false, terminal_).write("first run"); }
    { desktop::FileLog(dir_ / "gapwing.log", false, terminal_).write("second run"); }
    // Each log above is a temporary destroyed at the end of its statement, so the second opens the
    // path after the first has closed; a log that appended would give two lines here.
    EXPECT_EQ(linesOf(dir_ / "gapwing.log"), (std::vector<std::string>{"second run"}));
}

TEST_F(DesktopLog, AFileThatCannotBeWrittenIsSaidOnceAndLosesNothingElse) {
    std::filesystem::create_directories(dir_ / "gapwing.log");  // a folder where the file should be
    desktop::FileLog log(dir_ / "gapwing.log", false, terminal_);
    log.write("Destroy");
    const auto told = linesOf(terminal_);
    // The one line is the failure notice: the write after the failed open adds neither a second
    // notice nor its own text.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told.front().find("cannot write the debug log"), std::string::npos) << told.front();
}

TEST_F(DesktopLog, APipeInPlaceOfTheFileIsRefusedWithoutWaitingForAReader) {
    std::filesystem::create_directories(dir_);
    const std::filesystem::path pipe = dir_ / "gapwing.log";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Opening a FIFO for writing normally blocks until some process opens it for reading, and none
    // does here.
    desktop::FileLog log(pipe, false, terminal_);  // would hang here if it waited
    log.write("Destroy");
    const auto told = linesOf(terminal_);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told.front().find("cannot write the debug log"), std::string::npos) << told.front();
    // The pipe must still be there, not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(DesktopLog, PlayerNoticesAreToldOnceAndAllKeptInTheFile) {
    desktop::FileLog log(dir_ / "gapwing.log", false, terminal_);
    // Owned by the test and passed by pointer, so the record of told lines outlives the first
    // notices object and reaches the second.
    desktop::PlayerNotices::Told told;
    {
        desktop::PlayerNotices notices(log, terminal_, &told);
        notices.write("Audio: no sound device, playing through the dummy driver");
        notices.write("Audio: no sound device, playing through the dummy driver");
    }
    // A second host of the same run, handed what the first one told.
    desktop::PlayerNotices again(log, terminal_, &told);
    again.write("Audio: no sound device, playing through the dummy driver");
    again.write("Microphone: no capture device, no input");
    EXPECT_EQ(linesOf(terminal_), (std::vector<std::string>{"Audio: no sound device, playing through the dummy driver",
                                                            "Microphone: no capture device, no input"}));
    // Repeats are held back from the terminal only: two writes from each object make four lines in
    // the file.
    EXPECT_EQ(linesOf(dir_ / "gapwing.log").size(), 4u);
}

TEST_F(DesktopLog, TheHostWritesTheGamesLogIntoTheDataFolder) {
    sdltest::HostOptions options;
    options.dataDir = dir_;
    auto host = sdltest::offscreenHost(options);
    ASSERT_NE(host, nullptr);
    ASSERT_FALSE(host->logFile().empty());
    EXPECT_EQ(host->logFile(), dir_ / "gapwing.log");
    host->world().log().write("a line of the game's own");
    const auto lines = linesOf(host->logFile());
    ASSERT_FALSE(lines.empty());
    // Only the last line is compared, since the host may have logged lines of its own before it.
    EXPECT_EQ(lines.back(), "a line of the game's own");
}

}  // namespace
