#pragma once

#include <memory>
#include <string>

#include "engine/Input.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/common/AsideGallery.h"
#include "platform/common/HostCore.h"
#include "platform/common/HouseAdvertising.h"
#include "platform/common/ReplayPlayback.h"
#include "platform/common/ScratchStorage.h"
#include "platform/common/ScriptedMicrophone.h"
#include "platform/common/SeededRandom.h"
#include "platform/common/VoiceGroup.h"
#include "platform/gl/SceneTarget.h"
#include "platform/gl/TextLabels.h"
#include "platform/gl/WindowedCore.h"

namespace gl {

/// What a host lends a replay being watched: its mixer, its log and the
/// rest of its services. Everything named must outlive the viewer. The
/// storage and the gallery are the viewer's own: a replay never writes the
/// player's files or files the player's pictures.
struct ReplayViewerConfig {
    platform::WorldSource world;
    engine::AudioOutput& audio;
    engine::Log& log;
    engine::Permissions& permissions;
    engine::ScreenCapture& capture;
    TextLabels& text;
};

/// A replay watched in a window: a world of its own, made from the replay's
/// start (a copy of its settings in memory, its seed, its advertisements,
/// its screen), stepped with the recorded events of each frame in place of
/// the devices', at one or four steps a frame, and drawn with a corner that
/// says how it plays. The host's own world is left as it was.
class ReplayViewer {
public:
    /// The viewer with the replay's first scene loaded, or nullptr with
    /// `error` set (a GL context must be current).
    static std::unique_ptr<ReplayViewer> create(platform::Replay replay, const ReplayViewerConfig& config,
                                                std::string& error);
    ReplayViewer(const ReplayViewer&) = delete;
    ReplayViewer& operator=(const ReplayViewer&) = delete;
    ~ReplayViewer();

    /// The steps of this frame: none while paused or once the run is over,
    /// else one or four, each with the recorded events of its frame and
    /// the recorded 1/40 s.
    void stepFrame();
    /// The window changed size (or may have); the game's screen stays the
    /// recorded one.
    void setWindow(glm::ivec2 drawable, glm::ivec2 points);
    /// The world, then the corner that says how it plays.
    void draw(SceneTarget* scaled);

    platform::ReplayPlayback& playback() { return playback_; }
    const platform::ReplayPlayback& playback() const { return playback_; }
    bool ended() const { return playback_.ended(core_->world().frameCount()); }
    WindowedCore& core() { return *core_; }
    engine::World& world() { return core_->world(); }
    engine::Input& input() { return input_; }
    /// The replay's own voices on the host's mixer.
    const platform::VoiceGroup& voices() const { return audio_; }

private:
    ReplayViewer(platform::Replay replay, const ReplayViewerConfig& config);
    /// The recorded screen, whatever the view did to it.
    void keepRecordedScreen(int width, int height);

    /// What the recording's machine said it was, with this machine's clock.
    class RecordedSystem final : public engine::SystemInfo {
    public:
        explicit RecordedSystem(std::string description) : description_(std::move(description)) {}
        std::string operatingSystem() const override { return description_; }
        engine::LocalTime localTime() const override;

    private:
        std::string description_;
    };

    platform::ReplayPlayback playback_;
    engine::MemorySettingsStore settings_;
    engine::Input input_;
    engine::SeededRandom random_;
    RecordedSystem system_;
    platform::ScriptedMicrophone microphone_;
    platform::VoiceGroup audio_;
    platform::HouseAdvertising advertising_;
    platform::ScratchStorage storage_;  // removed with the viewer
    platform::AsideGallery gallery_;
    std::unique_ptr<WindowedCore> core_;  // last: the world goes before the services it uses
};

}  // namespace gl
