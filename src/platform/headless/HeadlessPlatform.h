#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Input.h"
#include "engine/SceneLibrary.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "platform/common/AdvertisingSdk.h"
#include "platform/common/HostCore.h"
#include "platform/common/RootedStorage.h"
#include "platform/common/SeededRandom.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/RecordingStorage.h"

namespace headless {

/// What a headless run is made of. Empty folders take the shipped data.
struct PlatformConfig {
    std::uint64_t seed = 1;
    std::filesystem::path scenesDir;     // default: <data>/scenes
    std::filesystem::path templatesDir;  // default: <data>/templates
    /// Where the stored settings live; empty keeps them in memory only.
    std::filesystem::path dataDir;
    int screenWidth = 720;
    int screenHeight = 1280;
    /// Frames from an advertisement's load to its outcome, and from its
    /// showing to its closing by itself.
    int adLoadFrames = 8;
    /// The advertising units; nullopt reads them from ads.json in the data folder.
    std::optional<engine::AdUnitSettings> adUnits;
    int adAutoCloseFrames = 40;
    /// The advertising calls the SDK keeps for a look afterwards.
    std::size_t keptAdCalls = platform::AdSdkConfig{}.keptCalls;
    /// The folder that mirrors a phone's shared storage (the persistent data
    /// folder lies four levels below it). Empty: <dataDir>/storage, or a
    /// fresh temporary folder removed with the platform when there is no dataDir.
    std::filesystem::path storageRoot;
    /// What the operating system says it is; the share code reads its API level.
    std::string operatingSystem = SimulatedSystemInfo::kDefaultDescription;
    /// The local date and time at the first frame; the clock moves on with game time.
    engine::LocalTime startTime = SimulatedSystemInfo::kDefaultStart;
    /// The component types scene files may name: the game's registration,
    /// or a test's probes. The host itself knows none.
    std::function<void(engine::ComponentRegistry&)> registerComponents;
};

/// Why the system's temporary folder cannot hold a storage root (TMPDIR names
/// a missing folder or a file), or nothing. Without a data folder or a storage
/// root the platform needs one, and throws std::runtime_error with this text.
std::optional<std::string> temporaryFolderProblem();

/// The headless host: the game's world with deterministic services, stepped
/// in fixed 1/40 s frames as fast as the CPU allows.
class Platform {
public:
    explicit Platform(PlatformConfig config = {});
    ~Platform();

    static constexpr double kFrameSeconds = 1.0 / 40.0;

    /// One frame: the world's step, then the clocks of audio and microphone
    /// move on and the input turns to the next frame.
    void step();
    void stepFrames(int frames);

    engine::World& world() { return core_->world(); }
    engine::Input& input() { return input_; }
    engine::SettingsStore& settings() { return *settings_; }
    RecordingLog& log() { return log_; }
    SimulatedAudio& audio() { return audio_; }
    platform::ScriptedMicrophone& microphone() { return microphone_; }
    FakePermissions& permissions() { return permissions_; }
    PlaceholderCapture& capture() { return capture_; }
    RecordingGallery& gallery() { return gallery_; }
    platform::AdvertisingSdk& advertising() { return advertising_; }
    SimulatedSystemInfo& system() { return system_; }
    RecordingStorage& storage() { return *storage_; }
    engine::SceneLibrary& scenes() { return core_->scenes(); }

    /// The folder the shipped data was copied to at build time.
    static std::filesystem::path shippedDataDir();

private:
    std::filesystem::path chooseStorageRoot();

    void advanceClocks();

    PlatformConfig config_;
    RecordingLog log_;  // before the store, which logs through it
    std::unique_ptr<engine::SettingsStore> settings_;
    engine::Input input_;
    engine::SeededRandom random_;
    SimulatedAudio audio_;
    platform::ScriptedMicrophone microphone_;
    FakePermissions permissions_;
    SimulatedSystemInfo system_;
    PlaceholderCapture capture_;
    RecordingGallery gallery_;
    std::filesystem::path temporaryRoot_;  // removed with the platform; empty when the root was given
    std::unique_ptr<RecordingStorage> storage_;
    platform::AdvertisingSdk advertising_;
    std::unique_ptr<platform::HostCore> core_;
};

}  // namespace headless
