// A short run of a fuzzed scene in the headless host: the scene is loaded
// and stepped for a few frames. A scene the loader refuses must leave a
// world that still steps; one it accepts must run without a fault.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFolder.h"
#include "flow/GameComponents.h"
#include "platform/headless/HeadlessPlatform.h"

namespace {

constexpr int kFrames = 8;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::FuzzFolder folder;
    fuzzing::FuzzFolder::write(folder.scenes() / "Fuzz.json",
                               std::string_view(reinterpret_cast<const char*>(data), size));
    headless::PlatformConfig config;
    config.seed = 1;
    config.registerComponents = game::registerGameComponents;
    config.scenesDir = folder.scenes();
    config.templatesDir = folder.templates();
    headless::Platform platform(config);
    platform.world().loadScene("Fuzz");
    platform.stepFrames(kFrames);
    return 0;
}
