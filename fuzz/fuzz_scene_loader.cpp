// The scene and template loader with the game's own components and assets:
// any bytes as a scene file and as a template file either load or give a
// LoadError whose message is printable; nothing else may escape.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FuzzFolder.h"
#include "assets/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/PrintableText.h"
#include "engine/SceneLibrary.h"
#include "flow/GameComponents.h"

namespace {

void checkMessage(const engine::LoadError& error) {
    const std::string_view message = error.what();
    if (engine::printable(message) != message) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::FuzzFolder folder;
    static const engine::ComponentRegistry components = [] {
        engine::ComponentRegistry registry;
        game::registerGameComponents(registry);
        return registry;
    }();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::FuzzFolder::write(folder.scenes() / "Fuzz.json", bytes);
    fuzzing::FuzzFolder::write(folder.templates() / "Fuzz.json", bytes);

    // A fresh library each time: it keeps what it has read.
    engine::SceneLibrary library(folder.scenes(), folder.templates(), components,
                                 engine::AssetNames{assets::hasMesh, assets::hasSprite, assets::hasClip});
    try {
        library.objectTemplate("Fuzz");
    } catch (const engine::LoadError& error) {
        checkMessage(error);
    }
    try {
        library.scene("Fuzz");
    } catch (const engine::LoadError& error) {
        checkMessage(error);
    }
    return 0;
}
