/*
 * Runs the game without a window: it hands a host core simulated services and moves their clocks
 * by one fixed frame per step, so game time does not depend on real time. Each step first tells
 * the advertisements, gallery and storage the frame number, then runs the world, then captures and
 * advances the clocks. Storage may live in a temporary folder, which goes when the platform does.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "assets/Assets.h"
#include "platform/common/AdSettings.h"
#include "platform/common/FileSettingsStore.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#ifndef GAPWING_DATA_DIR
#define GAPWING_DATA_DIR "data"
#endif

namespace headless {

namespace {

// Every field is padded with zeros, so stamps sort by time as plain text: hour 7, minute 5, second
// 9 ends in T070509Z.
std::string timeStamp(const engine::LocalTime& time) {
    char stamp[32] = {};
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", time.year, time.month, time.day, time.hour,
                  time.minute, time.second);
    return stamp;
}

}  // namespace

std::optional<std::string> temporaryFolderProblem() {
    std::error_code error;
    (void)std::filesystem::temp_directory_path(error);
    if (!error) {
        return std::nullopt;
    }
    // TMPDIR is read only to name the folder in the message; when it is unset, the message leaves
    // the name out.
    const char* named = std::getenv("TMPDIR");
    return "the temporary folder" + (named == nullptr ? std::string() : " \"" + std::string(named) + "\"") +
           " cannot be used (" + error.message() + ")";
}

Platform::Platform(PlatformConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      system_(config_.operatingSystem, config_.startTime),
      advertising_(platform::AdSdkConfig{
          // The data folder's file only: a headless run never depends on the environment.
          .units = config_.adUnits ? *config_.adUnits
                                   : platform::loadAdUnitSettings({.dataDir = config_.dataDir,
                                                                   .environment = {},
                                                                   .log = [this](const std::string& line) {
                                                                       log_.write(line);
                                                                   }}),
          .loadFrames = config_.adLoadFrames,
          .autoCloseFrames = config_.adAutoCloseFrames,
          .keptCalls = config_.keptAdCalls}) {
    // Storage and settings must exist before the core is made, since its services refer to the
    // objects behind both pointers. Choosing the root can throw, which ends the construction.
    storage_ = std::make_unique<RecordingStorage>(chooseStorageRoot());
    if (config_.dataDir.empty()) {
        settings_ = std::make_unique<engine::MemorySettingsStore>();
    } else {
        settings_ = std::make_unique<engine::FileSettingsStore>(engine::FileSettingsConfig{
            .dataDir = config_.dataDir,
            .log = [this](std::string_view line) { log_.write(line); },
            // The simulated clock, so that a run names a damaged copy the same way every time.
            .timeStamp = [this] { return timeStamp(system_.localTime()); }});
    }
    const std::filesystem::path data = shippedDataDir();
    input_.setScreenSize(config_.screenWidth, config_.screenHeight);
    core_ = std::make_unique<platform::HostCore>(
        platform::WorldSource{config_.scenesDir.empty() ? data / "scenes" : config_.scenesDir,
                              config_.templatesDir.empty() ? data / "templates" : config_.templatesDir,
                              config_.registerComponents},
        engine::Services{*settings_, input_, audio_, microphone_, random_, log_, permissions_, system_, capture_,
                         *storage_, gallery_, advertising_});
    core_->beforeEachStep([this](std::uint64_t frame) {
        advertising_.advanceTo(frame);
        gallery_.setFrame(frame);
        storage_->setFrame(frame);
    });
    // The clocks move only after the world has stepped, so input set before step() is still there
    // for the game to read, and newFrame() then closes that frame.
    core_->afterEachStep([this](std::uint64_t frame) {
        capture_.afterFrame(frame);
        advanceClocks();
    });
}

Platform::~Platform() {
    // The core goes first, because it refers to the services and its hooks use this platform. The
    // error code keeps a failed removal from throwing out of the destructor.
    core_.reset();
    if (!temporaryRoot_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryRoot_, ignored);
    }
}

// A configured root wins, then a storage folder inside the data folder, and only without either a
// temporary one.
std::filesystem::path Platform::chooseStorageRoot() {
    if (!config_.storageRoot.empty()) {
        return config_.storageRoot;
    }
    if (!config_.dataDir.empty()) {
        return config_.dataDir / "storage";
    }
    // Each platform its own folder: tests run side by side.
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) {
        throw std::runtime_error(*temporaryFolderProblem());
    }
    std::string pattern = (temporary / "gapwing-storage-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters in place, so the pattern must be a
    // writable string. Only a folder made here is remembered in temporaryRoot_, so the destructor
    // never removes a configured root or the fixed fallback name used when mkdtemp fails.
    if (::mkdtemp(pattern.data()) != nullptr) {
        temporaryRoot_ = pattern;
    }
    return temporaryRoot_.empty() ? temporary / "gapwing-storage" : temporaryRoot_;
}

void Platform::step() { core_->step(kFrameSeconds); }

void Platform::advanceClocks() {
    system_.advanceFrame();
    audio_.advance(kFrameSeconds);
    microphone_.advance(kFrameSeconds);
    input_.newFrame();
}

void Platform::stepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        step();
    }
}

std::filesystem::path Platform::shippedDataDir() { return GAPWING_DATA_DIR; }

}  // namespace headless
