#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/SceneSpec.h"

namespace engine {

/// A scene or template file that cannot be used; the message names the file,
/// the object and the field.
class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Which mesh, sprite and clip names exist. The engine makes no assets; the
/// host that does tells the loader. A check left empty accepts every name.
struct AssetNames {
    std::function<bool(std::string_view)> hasMesh;
    std::function<bool(std::string_view)> hasSprite;
    std::function<bool(std::string_view)> hasClip;
};

/// Reads scene files (data/scenes/NAME.json) and object templates
/// (data/templates/NAME.json) strictly, once each, and keeps them parsed.
class SceneLibrary {
public:
    SceneLibrary(std::filesystem::path scenesDir, std::filesystem::path templatesDir,
                 const ComponentRegistry& components, AssetNames assets = {});

    /// The scene of that name; throws LoadError when it is missing or wrong.
    const SceneSpec& scene(std::string_view name);
    /// The template of that name; throws LoadError when missing or wrong.
    Template objectTemplate(std::string_view name);
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;
    const ComponentRegistry& components() const { return components_; }

private:
    std::filesystem::path scenesDir_;
    std::filesystem::path templatesDir_;
    const ComponentRegistry& components_;
    AssetNames assets_;
    std::map<std::string, SceneSpec, std::less<>> scenes_;
    std::map<std::string, std::shared_ptr<const ObjectSpec>, std::less<>> templates_;
    std::vector<std::string> templatesLoading_;  // to refuse templates that contain themselves
};

}  // namespace engine
