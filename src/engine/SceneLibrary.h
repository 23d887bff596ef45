#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/LoadError.h"
#include "engine/SceneSpec.h"

namespace engine {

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

    /// The folder under the scenes folder that holds the base scenes other
    /// scenes are written on ("base" in a scene file); a base is no scene of
    /// its own.
    static constexpr const char* kBasesFolder = "bases";

private:
    struct LoadedScene {
        SceneSpec spec;
        nlohmann::json objects;  // as read, its base's changes applied
    };
    LoadedScene loadScene(std::string name, const std::filesystem::path& path);
    nlohmann::json sceneObjects(const nlohmann::json& document, const std::string& file);
    const nlohmann::json& baseObjects(const std::string& name, const LoadPlace& place);

    std::filesystem::path scenesDir_;
    std::filesystem::path templatesDir_;
    const ComponentRegistry& components_;
    AssetNames assets_;
    std::map<std::string, SceneSpec, std::less<>> scenes_;
    std::map<std::string, std::shared_ptr<const ObjectSpec>, std::less<>> templates_;
    std::vector<std::string> templatesLoading_;  // to refuse templates that contain themselves
    std::map<std::string, nlohmann::json, std::less<>> bases_;
    std::vector<std::string> basesLoading_;  // to refuse bases that stand on themselves
};

}  // namespace engine
