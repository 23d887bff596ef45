/*
 * Carries out a checked plan on the simulated platform and turns the result into output lines and
 * an exit status. The data folder is made first, then the platform is built, the first scene is
 * loaded, the settings are stored, and only then does the frame loop start. Within a frame the
 * script's events go in first, then the autopilot acts, then the platform steps; the log, trace
 * and watches are read after the step, so they show its result.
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
#include "flow/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"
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

// Frames, autopilot and --set values are not passed on here; SimRun uses those itself.
headless::PlatformConfig platformConfig(const SimOptions& options) {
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
    return config;
}

/// The events of a script as the run reaches their frames, read from the
/// file a line at a time.
class ScriptFeed {
public:
    // One event is read ahead, so that its frame can be compared before it is handed out. With an
    // empty path there is no reader and no pending event, and the feed yields nothing.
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
        // Only the event at the head is compared, so the file must list its frames in rising
        // order: an event for frame 9 placed before one for frame 5 holds the latter back until
        // frame 9.
        while (pending_ && pending_->frame <= frame) {
            use(*pending_);
            pending_ = reader_->next();
        }
    }
    /// Why the script stopped early (it changed after it was checked), or empty.
    std::string error() const { return reader_ ? reader_->error() : std::string(); }

private:
    // The reader draws from this stream, so the stream is declared first and destroyed last.
    std::ifstream in_;
    std::optional<InputScriptReader> reader_;
    std::optional<InputEvent> pending_;
};

/// The run itself: the platform, the recorder and the per-frame outputs.
class SimRun {
public:
    SimRun(const SimPlan& plan, std::ostream& out, std::ostream* trace)
        : plan_(plan), out_(out), trace_(trace), platform_(platformConfig(plan.options)), script_(plan.scriptFile) {
        if (plan.options.autopilot) {
            autopilot_.emplace(plan.options.autopilotOptions);
        }
    }

    /// Stores the --set values and saves them; when the save fails, the
    /// store's own line says why.
    std::optional<std::string> storeSettings() {
        // With nothing to set, the store is not saved at all.
        if (plan_.options.settings.empty()) {
            return std::nullopt;
        }
        for (const auto& [key, value] : plan_.options.settings) {
            platform_.settings().setInt(key, value);
        }
        // save() only tells whether it worked, so the reason is looked for in the log. If the log
        // grows from 4 lines to 5, the fifth is returned; if it does not grow, a fixed text is
        // used, so that an older, unrelated line is not given as the reason.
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
        // Lines logged during the setup are taken now as frame 0; left in the log, they would be
        // counted as frame 1.
        record_.collectLog(0, platform_.log());
        // Subscribed before the first loadScene, so that this load can be recorded too. The
        // subscription is held in a local for the whole loop.
        const engine::Subscription recordLoads = world.onSceneLoaded(
            [this](const std::string& scene) { record_.sceneLoaded(currentFrame_, scene); });
        world.loadScene(plan_.options.scene);
        for (std::int64_t frame = 1; frame <= plan_.options.frames; ++frame) {
            stepFrame(frame);
            // Checked after the step and its outputs, so the frame that asks to quit is still
            // traced and counted.
            if (world.quitRequested()) {
                break;
            }
        }
        const engine::World& finished = platform_.world();
        record_.writeSummary(out_, finished.activeSceneName(), finished.quitRequested(), plan_.options.seed,
                             platform_.settings(), platform_.advertising().calls(),
                             galleryRecord(platform_));
    }

private:
    void stepFrame(std::int64_t frame) {
        // Set before anything else in the frame, because the scene load callback reads it for its
        // frame number.
        currentFrame_ = frame;
        script_.eventsUpTo(frame, [&](const InputEvent& event) {
            if (std::optional<std::string> note = replayInputEvent(event, platform_)) {
                record_.note(frame, std::move(*note));
            }
        });
        // This check runs in each frame, so the flag keeps an error that stays set from being
        // noted again and again. The run goes on without the script.
        if (const std::string error = script_.error(); !error.empty() && !scriptErrorNoted_) {
            record_.note(frame, "the input script stopped early: " + error);
            scriptErrorNoted_ = true;
        }
        if (autopilot_) {
            autopilot_->beforeFrame(platform_.world(), platform_.input());
        }
        platform_.step();
        record_.collectLog(frame, platform_.log());
        record_.frameDone(frame);
        writeFrameOutputs(frame);
    }

    void writeFrameOutputs(std::int64_t frame) {
        const engine::World& world = platform_.world();
        const bool watching = !plan_.watches.empty();
        // Watches go to one place: into the trace line when there is a trace, otherwise onto a
        // line of their own in `out_`. With neither trace nor watches, a frame writes nothing.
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

    // The plan and the streams belong to the caller and must outlive the run.
    const SimPlan& plan_;
    std::ostream& out_;
    std::ostream* trace_;
    headless::Platform platform_;
    std::optional<autopilot::Autopilot> autopilot_;
    ScriptFeed script_;
    bool scriptErrorNoted_ = false;
    SimRecord record_;
    std::int64_t currentFrame_ = 0;
};

}  // namespace

int runSimPlan(const SimPlan& plan, std::ostream& out, std::ostream& err, std::ostream* trace) {
    try {
        if (!plan.options.dataDir.empty()) {
            std::error_code failure;
            // The error_code overload reports a failure as a value instead of throwing; a folder
            // that already exists is not a failure.
            std::filesystem::create_directories(plan.options.dataDir, failure);
            if (failure) {
                err << "gapwing sim: cannot create the data folder \""
                    << engine::printable(plan.options.dataDir.string()) << "\": " << failure.message() << '\n';
                return kRunFailed;
            }
        }
        SimRun run(plan, out, trace);
        // Comes before storeSettings, so a scene that fails to load ends the run before any --set
        // value is saved.
        run.checkFirstScene();
        if (const std::optional<std::string> failure = run.storeSettings()) {
            err << "gapwing sim: the --set values could not be saved in \""
                << engine::printable(plan.options.dataDir.string()) << "\": " << engine::printable(*failure) << '\n';
            return kRunFailed;
        }
        run.run();
    } catch (const engine::LoadError& error) {
        // Only engine::LoadError becomes a message and a status; other exceptions pass on to the
        // caller.
        err << "gapwing sim: " << engine::printable(error.what()) << '\n';
        return kRunFailed;
    }
    // Flushing pushes out buffered lines, and the stream tests false if this or an earlier write
    // failed. The summary is already written by now, so status 1 can come with a complete summary.
    if (trace != nullptr && !trace->flush()) {
        err << "gapwing sim: the trace could not be written\n";
        return kRunFailed;
    }
    return 0;
}

}  // namespace sim
