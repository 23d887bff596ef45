#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/SceneLibrary.h"
#include "engine/World.h"

namespace platform {

/// Where a host's world reads its scenes from and what they may name.
struct WorldSource {
    std::filesystem::path scenesDir;
    std::filesystem::path templatesDir;
    /// The component types scene files may name: the game's registration,
    /// or a test's probes. The hosts themselves know none.
    std::function<void(engine::ComponentRegistry&)> registerComponents;
};

/// What every host shares: the game's world, built from its scenes and the
/// host's services, stepped one frame at a time, and the rule that a game in
/// the background is told so and not stepped. Each host keeps only what its
/// platform differs in: its devices, its events, its clock.
class HostCore {
public:
    /// The services must outlive the core; no scene is loaded yet.
    HostCore(const WorldSource& source, engine::Services services);
    HostCore(const HostCore&) = delete;
    HostCore& operator=(const HostCore&) = delete;
    ~HostCore();

    /// Told the number of the frame being stepped: before the step (to move a
    /// service's clock on to it) or after it (to look at what it did).
    using FrameHook = std::function<void(std::uint64_t frame)>;
    void beforeEachStep(FrameHook hook) { beforeStep_.push_back(std::move(hook)); }
    void afterEachStep(FrameHook hook) { afterStep_.push_back(std::move(hook)); }

    /// One frame that lasted `seconds`, unless the game is in the background.
    void step(double seconds);

    /// The game went to the background (hidden, minimised, without the
    /// focus) or came back: the world is told. False when nothing changed.
    bool setBackground(bool background);
    bool inBackground() const { return background_; }

    engine::World& world() { return *world_; }
    const engine::World& world() const { return *world_; }
    engine::SceneLibrary& scenes() { return *scenes_; }

private:
    engine::ComponentRegistry components_;
    std::unique_ptr<engine::SceneLibrary> scenes_;
    std::unique_ptr<engine::World> world_;
    std::vector<FrameHook> beforeStep_;
    std::vector<FrameHook> afterStep_;
    bool background_ = false;
};

}  // namespace platform
