/*
 * Plays a recorded run in a world of its own. The constructor restores the recorded start,
 * create() builds the core on the viewer's services and loads the scene, and stepFrame() then
 * alternates between delivering a frame's events and stepping the world. The world's frame count
 * is the clock that ties playback to the recording. Since the view's layout can change the input's
 * screen size, the size is saved and put back around each such call.
 */
#include "platform/gl/ReplayViewer.h"

#include "platform/common/InputEventDelivery.h"
#include "platform/common/LocalClock.h"

namespace gl {

namespace {

platform::AdSdkConfig recordedAds(const platform::ReplayStart& start) {
    return platform::AdSdkConfig{
        .units = start.adUnits, .loadFrames = start.adLoadFrames, .autoCloseFrames = start.adAutoCloseFrames};
}

}  // namespace

engine::LocalTime ReplayViewer::RecordedSystem::localTime() const { return platform::localClockTime(); }

// playback_ is declared first and therefore initialised first; the members after it read the start
// from there, as `replay` has been moved from.
ReplayViewer::ReplayViewer(platform::Replay replay, const ReplayViewerConfig& config)
    : playback_(std::move(replay)), random_(playback_.replay().start.seed),
      system_(playback_.replay().start.operatingSystem), audio_(config.audio),
      advertising_(recordedAds(playback_.replay().start)) {
    const platform::ReplayStart& start = playback_.replay().start;
    for (const auto& [key, value] : start.settings) {
        settings_.setInt(key, value);
    }
    input_.setScreenSize(start.screenWidth, start.screenHeight);
}

std::unique_ptr<ReplayViewer> ReplayViewer::create(platform::Replay replay, const ReplayViewerConfig& config,
                                                   std::string& error) {
    // The viewer exists before its core because the core is handed the viewer's own members as
    // services, and they need their lasting address.
    std::unique_ptr<ReplayViewer> viewer(new ReplayViewer(std::move(replay), config));
    viewer->core_ = WindowedCore::create(
        WindowedCoreConfig{.world = config.world,
                           .services = {viewer->settings_, viewer->input_, viewer->audio_, viewer->microphone_,
                                        viewer->random_, config.log, config.permissions, viewer->system_,
                                        config.capture, viewer->storage_, viewer->gallery_,
                                        viewer->advertising_.sdk()},
                           .advertising = viewer->advertising_,
                           .text = config.text},
        error);
    if (!viewer->core_) {
        return nullptr;
    }
    // The world belongs to the core, so no scene can load before the core stands.
    viewer->world().loadScene(viewer->playback_.replay().start.scene);
    return viewer;
}

ReplayViewer::~ReplayViewer() = default;

void ReplayViewer::stepFrame() {
    const int steps = playback_.stepsThisFrame(world().frameCount());
    const platform::EventTargets targets{
        .input = input_,
        .world = world(),
        .advertising = advertising_.sdk(),
        .micLevel = [this](float amplitude) { microphone_.setAmplitude(amplitude); },
        .micSamples = [this](const std::vector<float>& samples) { microphone_.feed(samples); }};
    for (int step = 0; step < steps && !world().quitRequested(); ++step) {
        // The events belong to the frame about to run: with 10 frames done, those of frame 11 go
        // in before its step.
        playback_.deliverFrame(world().frameCount() + 1, targets);
        // Read after delivery, so the size the events leave behind is the one restored after the
        // step.
        const int width = input_.screenWidth();
        const int height = input_.screenHeight();
        core_->step(platform::kReplayStepSeconds);
        keepRecordedScreen(width, height);  // the banner may move the view
        microphone_.advance(platform::kReplayStepSeconds);
        // Input frames end with each step, not each picture: at four steps a picture, every step
        // has its own events.
        input_.newFrame();
    }
}

void ReplayViewer::setWindow(glm::ivec2 drawable, glm::ivec2 points) {
    const int width = input_.screenWidth();
    const int height = input_.screenHeight();
    core_->setWindow(drawable, points);
    keepRecordedScreen(width, height);
}

void ReplayViewer::keepRecordedScreen(int width, int height) { input_.setScreenSize(width, height); }

void ReplayViewer::draw(SceneTarget* scaled) {
    core_->draw(scaled);
    core_->drawHostPanel(playback_.indicator(world().frameCount()));
}

}  // namespace gl
