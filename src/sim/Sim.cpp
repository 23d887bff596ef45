/*
 * Runs the sim command from its arguments to its exit status. runSim first settles everything that
 * can be refused: flags, watches, replay, scene and input script, in that order. Then it opens the
 * trace under a temporary name, hands a SimPlan to runSimPlan, and finishTrace moves or removes
 * the trace by the outcome. The order matters, because a replay fills in the options that the
 * scene check reads, and the trace file is the first thing written.
 */
#include "sim/Sim.h"

#include <fstream>
#include <optional>
#include <iterator>

#include "engine/ComponentRegistry.h"
#include "engine/PrintableText.h"
#include "flow/GameComponents.h"
#include "platform/common/GameIdentity.h"
#include "platform/common/ReplayFile.h"
#include "platform/headless/HeadlessPlatform.h"
#include "sim/SimRun.h"

namespace sim {

namespace {

constexpr int kUsageError = 2;

constexpr int kRunFailed = 1;

// A script is read a line at a time, but a file without line ends would
// stand whole in memory.
constexpr std::uintmax_t kInputScriptLimit = 64 * 1024 * 1024;

/// One line on `err`, and the usage error status.
int refuse(std::ostream& err, const std::string& message) {
    err << "gapwing sim: " << engine::printable(message) << '\n';
    return kUsageError;
}

// The trace is written beside its place and moved there only when the run
// ends well, so that a run that fails leaves an earlier trace as it was.
std::filesystem::path partialTrace(const std::filesystem::path& trace) {
    std::filesystem::path partial = trace;
    // += adds to the file name without a separator: out.jsonl becomes out.jsonl.partial in the
    // same folder, so the later rename need not cross file systems.
    partial += ".partial";
    return partial;
}

// Returns the status to exit with, which is 1 instead of 0 when the rename fails. On every path
// but a successful rename the partial file is removed, and a failure to remove it is not reported.
int finishTrace(const std::filesystem::path& trace, int status, std::ostream& err) {
    const std::filesystem::path partial = partialTrace(trace);
    std::error_code error;
    if (status == 0) {
        std::filesystem::rename(partial, trace, error);
        if (!error) {
            return status;
        }
        err << "gapwing sim: the trace could not be moved to \"" << engine::printable(trace.string())
            << "\": " << error.message() << '\n';
        status = kRunFailed;
    }
    std::filesystem::remove(partial, error);
    return status;
}

std::optional<std::vector<Watch>> parseWatches(const std::vector<std::string>& texts, std::string& error) {
    // The watches are checked against a registry of their own, filled here, because no platform
    // exists yet. The first bad watch ends the parse.
    engine::ComponentRegistry components;
    game::registerGameComponents(components);
    std::vector<Watch> watches;
    for (const std::string& text : texts) {
        WatchParse parsed = parseWatch(text, components);
        if (!parsed.watch) {
            error = parsed.error;
            return std::nullopt;
        }
        watches.push_back(std::move(*parsed.watch));
    }
    return watches;
}

platform::GameIdentity thisGame(const SimOptions& options) {
    const std::filesystem::path data = headless::Platform::shippedDataDir();
    return platform::gameIdentity(options.scenesDir.empty() ? data / "scenes" : options.scenesDir,
                                  options.templatesDir.empty() ? data / "templates" : options.templatesDir);
}

// The run a replay recorded, in the options that set a run.
void takeReplayStart(const platform::Replay& replay, SimOptions& options) {
    // Overwrites the options without asking: the option parser has already refused the flags for
    // these values when a replay is given, so no choice of the user is lost.
    const platform::ReplayStart& start = replay.start;
    options.scene = start.scene;
    options.frames = replay.frames;
    options.seed = start.seed;
    options.screenWidth = start.screenWidth;
    options.screenHeight = start.screenHeight;
    options.operatingSystem = start.operatingSystem;
    options.startTime = start.clock;
}

std::optional<std::string> missingScene(const SimOptions& options) {
    const std::filesystem::path folder =
        options.scenesDir.empty() ? headless::Platform::shippedDataDir() / "scenes" : options.scenesDir;
    // A lookup that fails counts as a missing scene.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(folder / (options.scene + ".json"), ignored)) {
        return std::nullopt;
    }
    return "--scene: there is no scene \"" + options.scene + "\" in " + folder.string();
}

// Reads the whole script once, keeping nothing, so that a bad line stops
// the command before it runs; the run reads it again as it goes.
bool checkScript(const std::filesystem::path& file, std::string& error) {
    if (file.empty()) {
        return true;
    }
    // Checked before it is opened: opening a pipe would wait for a writer.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "--input: \"" + file.string() + "\" is not a readable regular file";
        return false;
    }
    // When the size cannot be read, file_size returns the largest value of its type, so such a
    // file is refused by the limit below as well.
    const std::uintmax_t size = std::filesystem::file_size(file, ignored);
    if (size > kInputScriptLimit) {
        error = "--input: \"" + file.string() + "\" is larger than " + std::to_string(kInputScriptLimit) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "--input: cannot read \"" + file.string() + "\"";
        return false;
    }
    platform::InputScriptReader reader(in, file.string());
    while (reader.next()) {
    }
    // next() returns false both at the end and at a bad line; an empty error text tells the two
    // apart.
    error = reader.error();
    return error.empty();
}

}  // namespace

int runSim(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    std::string error;
    std::optional<SimOptions> options = parseSimOptions(args, error);
    if (!options) {
        return refuse(err, error);
    }
    if (options->help) {
        out << simUsage();
        return 0;
    }
    std::optional<std::vector<Watch>> watches = parseWatches(options->watches, error);
    if (!watches) {
        return refuse(err, error);
    }
    // The game's identity is needed to read or write a replay; any other run carries an empty one.
    const bool replays = !options->replayFile.empty() || !options->recordFile.empty();
    const platform::GameIdentity game = replays ? thisGame(*options) : platform::GameIdentity{};
    std::optional<platform::Replay> replay;
    if (!options->replayFile.empty()) {
        platform::ReplayRead read = platform::readReplay(options->replayFile, game);
        if (!read.replay) {
            return refuse(err, "--replay: " + read.error);
        }
        replay = std::move(read.replay);
        // Has to come before missingScene, which then tests the recorded scene instead of the
        // default one.
        takeReplayStart(*replay, *options);
    }
    if (const std::optional<std::string> missing = missingScene(*options)) {
        return refuse(err, *missing);
    }
    if (!checkScript(options->inputFile, error)) {
        return refuse(err, error);
    }
    const std::filesystem::path trace = options->traceFile;
    std::ofstream traceFile;
    if (!trace.empty()) {
        // Opened after all the checks above, so a command they refuse leaves no partial file
        // behind.
        traceFile.open(partialTrace(trace), std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            return refuse(err, "--trace: cannot write \"" + trace.string() + "\"");
        }
    }
    // Copied out before the next line moves the options away.
    const std::filesystem::path scriptFile = options->inputFile;
    const SimPlan plan{std::move(*options), std::move(*watches), scriptFile, std::move(replay), game};
    const int status = runSimPlan(plan, out, err, traceFile.is_open() ? &traceFile : nullptr);
    if (!traceFile.is_open()) {
        return status;
    }
    // Closing flushes what is still buffered, so a full disk may show only here. The stream is
    // therefore tested after the close, and a failed write turns a good run into status 1.
    traceFile.close();
    if (status == 0 && !traceFile) {
        err << "gapwing sim: the trace could not be written\n";
        return finishTrace(trace, kRunFailed, err);
    }
    return finishTrace(trace, status, err);
}

}  // namespace sim
