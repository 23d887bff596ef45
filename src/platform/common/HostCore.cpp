/*
 * Builds the component registry, then the scene library, then the world, each needing the one
 * before, and drives the world frame by frame with hooks on both sides of the step.
 */
#include "platform/common/HostCore.h"

#include "assets/Assets.h"

namespace platform {

HostCore::HostCore(const WorldSource& source, engine::Services services) {
    if (source.registerComponents) {
        source.registerComponents(components_);
    }
    scenes_ = std::make_unique<engine::SceneLibrary>(source.scenesDir, source.templatesDir, components_,
                                                     engine::AssetNames{assets::hasMesh, assets::hasSprite, assets::hasClip});
    world_ = std::make_unique<engine::World>(services, *scenes_);
}

// The world's objects may still reach the scenes and the components.
HostCore::~HostCore() { world_.reset(); }

void HostCore::step(double seconds) {
    if (background_) {
        return;
    }
    // Read once before stepping, so both sets of hooks get the same number: 42 when the count
    // stands at 41.
    const std::uint64_t frame = world_->frameCount() + 1;
    for (const FrameHook& hook : beforeStep_) {
        hook(frame);
    }
    world_->pacing().deltaTime = static_cast<float>(seconds);
    world_->step();
    for (const FrameHook& hook : afterStep_) {
        hook(frame);
    }
}

bool HostCore::setBackground(bool background) {
    // A repeated notice stops here, so the world hears only real changes of focus.
    if (background == background_) {
        return false;
    }
    background_ = background;
    world_->setApplicationFocus(!background);
    return true;
}

}  // namespace platform
