/*
 * Plays one simulator run from a checked plan and writes its results: optional trace or watch
 * lines per frame, then the summary, then a replay if one was asked for. runSimPlan prepares the
 * folders, builds a SimRun and calls its steps in a fixed order: check the first scene, store
 * settings, start recording, run. Each frame takes its input from the script, the replay and the
 * autopilot, steps the platform once, and only then collects log lines and output. Script events
 * reach the platform through replayInputEvent, as replay events do. A failure becomes one message
 * on the error stream and a nonzero result.
 */
#include "sim/SimRun.h"

#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include "autopilot/Autopilot.h"
#include "engine/JsonText.h"
#include "engine/PrintableText.h"
#include "engine/SceneLibrary.h"
#include "engine/Subscriptions.h"
#include "flow/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/common/ReplayRecorder.h"
#include "platform/common/AtomicFile.h"
#include "sim/InputReplay.h"
#include "sim/SimGallery.h"
#include "sim/SimRecord.h"
#include "sim/SimTrace.h"

namespace sim {

namespace {

constexpr int kRunFailed = 1;

// Names from the command line, a script or a path may hold any bytes; the
// output stays valid JSON with U+FFFD in their place.
void writeLine(std::ostream& stream, const Json& line) { stream << engine::dumpJsonText(line) << '\n'; }

headless::PlatformConfig platformConfig(const SimPlan& plan) {
    const SimOptions& options = plan.options;
    headless::PlatformConfig config;
    config.registerComponents = game::registerGameComponents;
    config.seed = options.seed;
    config.scenesDir = options.scenesDir;
    config.templatesDir = options.templatesDir;
    config.dataDir = options.dataDir;
    config.screenWidth = options.screenWidth;
    config.screenHeight = options.screenHeight;
    config.operatingSystem = options.operatingSystem;
    config.startTime = options.startTime;
    // A replay brings the ad units and ad timing of the recorded run; without one the config's own
    // defaults stay.
    if (plan.replay) {
        const platform::ReplayStart& start = plan.replay->start;
        config.adUnits = start.adUnits;
        config.adLoadFrames = start.adLoadFrames;
        config.adAutoCloseFrames = start.adAutoCloseFrames;
    }
    // The same limit that SimRun gives record_, so the summary's ad calls are bounded like its
    // other lists.
    config.keptAdCalls = options.keepRecords ? kKeepEveryEntry : kKeptRecordEntries;
    return config;
}

/// The events of a script as the run reaches their frames, read from the
/// file a line at a time.
class ScriptFeed {
public:
    // Reads one event ahead. With no file, reader_ and pending_ stay empty, so eventsUpTo does
    // nothing and error() returns an empty string.
    explicit ScriptFeed(const std::filesystem::path& file) {
        if (!file.empty()) {
            in_.open(file, std::ios::binary);
            reader_.emplace(in_, file.string());
            pending_ = reader_->next();
        }
    }

    /// Hands `use` every event of frames up to `frame`, in file order.
    template <class Use>
    void eventsUpTo(std::int64_t frame, Use use) {
        // With events at frames 3, 3 and 7, a call for frame 3 hands over two and leaves the third
        // pending until frame 7. The event is used before next() replaces it.
        while (pending_ && pending_->frame <= frame) {
            use(*pending_);
            pending_ = reader_->next();
        }
    }
    /// Why the script stopped early (it changed after it was checked), or empty.
    std::string error() const { return reader_ ? reader_->error() : std::string(); }

private:
    // Declared before reader_, which is built on this stream, so that the stream is destroyed
    // after it.
    std::ifstream in_;
    std::optional<platform::InputScriptReader> reader_;
    std::optional<platform::InputEvent> pending_;
};

/// The events of a replay as the run reaches their frames, and the notes
/// the recorded run made in those frames.
class ReplayFeed {
public:
    // Keeps a pointer into the plan's replay rather than a copy, so the plan must outlive the
    // feed; null means there is nothing to play.
    explicit ReplayFeed(const std::optional<platform::Replay>& replay) : replay_(replay ? &*replay : nullptr) {}

    template <class Use>
    void eventsUpTo(std::int64_t frame, Use use) {
        while (replay_ != nullptr && nextEvent_ < replay_->events.size() && replay_->events[nextEvent_].frame <= frame) {
            use(replay_->events[nextEvent_++]);
        }
    }
    template <class Use>
    void notesUpTo(std::int64_t frame, Use use) {
        while (replay_ != nullptr && nextNote_ < replay_->notes.size() && replay_->notes[nextNote_].frame <= frame) {
            use(replay_->notes[nextNote_++]);
        }
    }

private:
    // Events and notes advance through separate indexes, so taking one kind for a frame never
    // skips the other.
    const platform::Replay* replay_;
    std::size_t nextEvent_ = 0;
    std::size_t nextNote_ = 0;
};

/// The run itself: the platform, the recorder and the per-frame outputs.
class SimRun {
public:
    SimRun(const SimPlan& plan, std::ostream& out, std::ostream* trace)
        : plan_(plan), out_(out), trace_(trace), platform_(platformConfig(plan)), script_(plan.scriptFile),
          replay_(plan.replay), record_(plan.options.keepRecords ? kKeepEveryEntry : kKeptRecordEntries) {
        if (plan.options.autopilot) {
            autopilot_.emplace(plan.options.autopilotOptions);
        }
        if (plan.replay) {
            // On a store in memory: a replay never changes stored settings.
            for (const auto& [key, value] : plan.replay->start.settings) {
                platform_.settings().setInt(key, value);
            }
        }
    }

    // Members are destroyed in reverse order, so recorder_ goes before platform_. Detaching here
    // keeps the platform from holding a listener that points to a destroyed recorder, or a
    // callback into this object.
    ~SimRun() {
        platform_.input().setListener(nullptr);
        platform_.advertising().setViewerListener({});
    }

    /// From now on every event that reaches the world is kept for a replay.
    void startRecording() {
        // The snapshot below takes the settings as they stand now, so call this after
        // storeSettings and before run; otherwise the replay's start would lack the --set values.
        const SimOptions& options = plan_.options;
        platform::ReplayStart start{.game = plan_.game,
                                    .seed = options.seed,
                                    .scene = options.scene,
                                    .screenWidth = options.screenWidth,
                                    .screenHeight = options.screenHeight,
                                    .operatingSystem = options.operatingSystem,
                                    .clock = options.startTime,
                                    .adLoadFrames = headless::PlatformConfig{}.adLoadFrames,
                                    .adAutoCloseFrames = headless::PlatformConfig{}.adAutoCloseFrames,
                                    .adUnits = platform_.advertising().unitSettings(),
                                    .settings = platform_.settings().snapshot()};
        recorder_.emplace(std::move(start));
        platform_.input().setListener(&*recorder_);
        platform_.advertising().setViewerListener(
            [this](const platform::input_event::Ad& event) { recorder_->record(event); });
    }
    /// The replay of the run, when it was recorded.
    std::optional<platform::Replay> recorded() const {
        return recorder_ ? std::optional(recorder_->replay()) : std::nullopt;
    }

    /// Stores the --set values and saves them; when the save fails, the
    /// store's own line says why.
    std::optional<std::string> storeSettings() {
        // Without --set nothing is written, not even a save of unchanged settings.
        if (plan_.options.settings.empty()) {
            return std::nullopt;
        }
        for (const auto& [key, value] : plan_.options.settings) {
            platform_.settings().setInt(key, value);
        }
        // Tells lines logged by this save from earlier ones: with 2 lines before and 3 after, the
        // last is the reason; with 2 and 2, the fixed text is used. The lines are only read here,
        // so run() still collects them.
        const std::size_t linesBefore = platform_.log().lines().size();
        if (platform_.settings().save()) {
            return std::nullopt;
        }
        const std::vector<std::string>& lines = platform_.log().lines();
        return lines.size() > linesBefore ? lines.back() : std::string("the store refused them");
    }

    /// Loads the first scene now, so that a broken file stops the run with
    /// its own message before any frame is stepped.
    void checkFirstScene() { platform_.scenes().scene(plan_.options.scene); }

    void run() {
        engine::World& world = platform_.world();
        // Lines logged during set-up are filed under frame 0, before the first step.
        record_.collectLog(0, platform_.log());
        // Subscribed before loadScene, so a load reported during that call is recorded too, under
        // frame 0, where currentFrame_ starts.
        const engine::Subscription recordLoads = world.onSceneLoaded(
            [this](const std::string& scene) { record_.sceneLoaded(currentFrame_, scene); });
        world.loadScene(plan_.options.scene);
        // Frames count from 1 and include the last: 400 gives frames 1 to 400, and 0 steps nothing
        // but still writes a summary. A quit request ends the loop after that frame's outputs are
        // written.
        for (std::int64_t frame = 1; frame <= plan_.options.frames; ++frame) {
            stepFrame(frame);
            if (world.quitRequested()) {
                break;
            }
        }
        const engine::World& finished = platform_.world();
        record_.writeSummary(out_, finished.activeSceneName(), finished.quitRequested(), plan_.options.seed,
                             platform_.settings(), platform_.advertising(),
                             galleryRecord(platform_));
    }

private:
    // The order matters: input goes in before the step so that this frame can act on it, and logs
    // are taken after it so that their lines carry this frame's number.
    void stepFrame(std::int64_t frame) {
        currentFrame_ = frame;
        script_.eventsUpTo(frame, [&](const platform::InputEvent& event) {
            recordOutsideInput(event.action);
            if (std::optional<std::string> note = replayInputEvent(event, platform_)) {
                addNote(frame, std::move(*note));
            }
        });
        // A replay's notes are those of the run it recorded.
        replay_.eventsUpTo(frame, [&](const platform::InputEvent& event) { replayInputEvent(event, platform_); });
        replay_.notesUpTo(frame, [&](const platform::ReplayNote& note) { record_.note(frame, note.text); });
        // The error is asked for on every frame, so the flag keeps the note from being repeated
        // until the run ends.
        if (const std::string error = script_.error(); !error.empty() && !scriptErrorNoted_) {
            addNote(frame, "the input script stopped early: " + error);
            scriptErrorNoted_ = true;
        }
        if (autopilot_) {
            autopilot_->beforeFrame(platform_.world(), platform_.input());
        }
        platform_.step();
        if (recorder_) {
            recorder_->stepped();
        }
        record_.collectLog(frame, platform_.log());
        record_.frameDone(frame);
        writeFrameOutputs(frame);
    }

    // The recorder gets the text first, because the move into record_ leaves it unusable.
    void addNote(std::int64_t frame, std::string text) {
        if (recorder_) {
            recorder_->note(text);
        }
        record_.note(frame, std::move(text));
    }

    // What reaches the game outside its input and the advertising SDK (the
    // microphone); the recorder hears those two as they are written.
    void recordOutsideInput(const platform::InputAction& action) {
        using namespace platform::input_event;
        // Other kinds are left out because the listeners set in startRecording already pass them
        // on; recording them here as well would put them in the replay twice.
        if (recorder_ && (std::holds_alternative<MicLevel>(action) || std::holds_alternative<MicSamples>(action))) {
            recorder_->record(action);
        }
    }

    // With a trace, watches become a field of each trace line. Without one, they get lines of
    // their own on the output, ahead of the summary. With neither, nothing is written.
    void writeFrameOutputs(std::int64_t frame) {
        const engine::World& world = platform_.world();
        const bool watching = !plan_.watches.empty();
        if (trace_ != nullptr) {
            Json line = traceLine(world, frame);
            if (watching) {
                line["watch"] = readWatches(plan_.watches, world);
            }
            writeLine(*trace_, line);
        } else if (watching) {
            writeLine(out_, Json{{"frame", frame},
                                 {"scene", world.activeSceneName()},
                                 {"watch", readWatches(plan_.watches, world)}});
        }
    }

    // Held by reference, as are the streams, so the caller must keep the plan alive for the whole
    // run.
    const SimPlan& plan_;
    std::ostream& out_;
    std::ostream* trace_;
    headless::Platform platform_;
    std::optional<autopilot::Autopilot> autopilot_;
    ScriptFeed script_;
    ReplayFeed replay_;
    // Empty until startRecording; the platform's input then holds a pointer to the recorder
    // inside, so it must stay in place.
    std::optional<platform::ReplayRecorder> recorder_;
    bool scriptErrorNoted_ = false;
    SimRecord record_;
    std::int64_t currentFrame_ = 0;
};

}  // namespace

// Returns 0 on success and kRunFailed after writing a message to `err`. Only LoadError is caught;
// other exceptions reach the caller. `trace` may be null.
int runSimPlan(const SimPlan& plan, std::ostream& out, std::ostream& err, std::ostream* trace) {
    try {
        // A folder that already exists is no failure here; the error code form reports problems
        // without throwing.
        if (!plan.options.dataDir.empty()) {
            std::error_code failure;
            std::filesystem::create_directories(plan.options.dataDir, failure);
            if (failure) {
                err << "gapwing sim: cannot create the data folder \""
                    << engine::printable(plan.options.dataDir.string()) << "\": " << failure.message() << '\n';
                return kRunFailed;
            }
        }
        // Checked before SimRun is built, so the user gets a message naming the flag that avoids
        // the temporary folder.
        if (plan.options.dataDir.empty()) {
            if (const std::optional<std::string> problem = headless::temporaryFolderProblem()) {
                err << "gapwing sim: " << engine::printable(*problem) << "; give --data-dir\n";
                return kRunFailed;
            }
        }
        SimRun run(plan, out, trace);
        run.checkFirstScene();
        if (const std::optional<std::string> failure = run.storeSettings()) {
            err << "gapwing sim: the --set values could not be saved in \""
                << engine::printable(plan.options.dataDir.string()) << "\": " << engine::printable(*failure) << '\n';
            return kRunFailed;
        }
        if (!plan.options.recordFile.empty()) {
            run.startRecording();
        }
        run.run();
        // Empty unless startRecording was called, so a run without a record file skips the write.
        // The summary is already out by now, even if this write fails.
        if (const std::optional<platform::Replay> replay = run.recorded()) {
            if (const std::optional<std::string> failure =
                    platform::writeAtomically(plan.options.recordFile, platform::replayText(*replay))) {
                err << "gapwing sim: the replay could not be written to \""
                    << engine::printable(plan.options.recordFile.string()) << "\": " << engine::printable(*failure)
                    << '\n';
                return kRunFailed;
            }
        }
    } catch (const engine::LoadError& error) {
        err << "gapwing sim: " << engine::printable(error.what()) << '\n';
        return kRunFailed;
    }
    // A stream keeps its failed state, so this also catches a trace write that failed in an
    // earlier frame.
    if (trace != nullptr && !trace->flush()) {
        err << "gapwing sim: the trace could not be written\n";
        return kRunFailed;
    }
    return 0;
}

}  // namespace sim
