#pragma once

// A small scene for the controller and the audio players: every shipped
// scene has an empty stand-in under its name, so a test can enter "Intro" or
// "Level", build the objects it needs in code, and watch which scene the
// controller asks for next. A scene the game asks for and does not ship is
// refused here as it is in the game.

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdmobScript.h"
#include "campaign/Stages.h"
#include "engine/FieldAccess.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "GamePlatform.h"
#include "platform/headless/HeadlessPlatform.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/SoundPlayerScript.h"

namespace flowtest {

/// A component's field, read through the list the scene loader uses, so the
/// tests reach the scene-set and private state without a back door.
template <class T>
T& fieldOf(engine::Component& component, std::string_view name) {
    T* value = engine::FieldAccess(component).find<T>(name);
    if (value == nullptr) {
        throw std::invalid_argument("no field " + std::string(name) + " of that type on " +
                                    std::string(component.typeName()));
    }
    return *value;
}

/// Points a component-reference field at `target` (nullptr empties it).
inline void setComponentRef(engine::Component& component, std::string_view name, const engine::Object* target) {
    if (!engine::FieldAccess(component).setRef(name, target)) {
        throw std::invalid_argument("no reference field " + std::string(name) + " on " +
                                    std::string(component.typeName()));
    }
}

/// The names of the scenes in data/scenes.
inline std::vector<std::string> shippedSceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(headless::Platform::shippedDataDir() / "scenes")) {
        if (entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    return names;
}

/// A folder of empty scene files under the name of every shipped scene and
/// of each of `unshipped`, written once per run.
inline std::filesystem::path standInScenesDir(const std::vector<std::string>& unshipped = {}) {
    static std::map<std::vector<std::string>, std::filesystem::path> written;
    std::filesystem::path& root = written[unshipped];
    if (root.empty()) {
        root = std::filesystem::temp_directory_path() /
               ("gapwing-flow-" + std::to_string(::getpid()) + "-" + std::to_string(written.size()));
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        std::vector<std::string> names = shippedSceneNames();
        names.insert(names.end(), unshipped.begin(), unshipped.end());
        for (const std::string& name : names) {
            std::ofstream(root / "scenes" / (name + ".json")) << R"({"objects": []})";
        }
    }
    return root;
}

inline headless::PlatformConfig standInScenesConfig(const std::vector<std::string>& unshipped = {}) {
    headless::PlatformConfig config = gametest::gameConfig();
    // Advertisements load only when a test says so.
    config.adLoadFrames = 1'000'000;
    config.scenesDir = standInScenesDir(unshipped) / "scenes";
    config.templatesDir = standInScenesDir(unshipped) / "templates";
    return config;
}

/// The sprite names the shipped scenes give the controller.
inline const std::vector<engine::SpriteId>& stageSprites() {
    static const std::vector<engine::SpriteId> sprites = [] {
        std::vector<engine::SpriteId> list{{"stage_locked"}};
        for (int stage = 1; stage <= campaign::kStageCount; ++stage) {
            list.push_back({"stage_" + std::to_string(stage)});
        }
        return list;
    }();
    return sprites;
}

class FlowScene {
public:
    /// Enters `sceneName` (an empty stand-in); the test then adds what it
    /// needs and the next step() starts it. Names in `unshipped` get a
    /// stand-in too, for rules that name scenes the game does not ship yet.
    explicit FlowScene(std::string_view sceneName = "Level", const std::vector<std::string>& unshipped = {})
        : platform(standInScenesConfig(unshipped)) {
        enter(sceneName);
    }

    void enter(std::string_view sceneName) {
        world().loadScene(sceneName);
        platform.step();
        ASSERT_EQ(world().activeSceneName(), sceneName) << "no stand-in for a scene of that name";
    }

    headless::Platform platform{gametest::gameConfig()};

    engine::World& world() { return platform.world(); }
    engine::SettingsStore& settings() { return platform.settings(); }
    int saveCount() { return dynamic_cast<engine::MemorySettingsStore&>(settings()).saveCount(); }
    void step(int frames = 1) { platform.stepFrames(frames); }
    const std::string& scene() { return world().activeSceneName(); }

    /// The controller on "GameController", with the shipped scenes' sprites,
    /// and the music and sound players when the scene has them.
    game::MainGameScript& addController() {
        auto& controller = world().createObject("GameController").addComponent<game::MainGameScript>();
        controller.SCREEN_W = 720;
        controller.SCREEN_H = 1280;
        fieldOf<engine::SpriteId>(controller, "SPRITE_BUTTON_SOUND_ON") = {"button_sound_on"};
        fieldOf<engine::SpriteId>(controller, "SPRITE_BUTTON_SOUND_OFF") = {"button_sound_off"};
        fieldOf<engine::SpriteId>(controller, "SPRITE_BUTTON_PLAY_GAME") = {"button_resume"};
        fieldOf<engine::SpriteId>(controller, "SPRITE_BUTTON_PAUSE_GAME") = {"button_pause"};
        fieldOf<engine::SpriteId>(controller, "SPRITE_BUTTON_MIC_ON") = {"button_mic_on"};
        fieldOf<engine::SpriteId>(controller, "SPRITE_BUTTON_MIC_OFF") = {"button_mic_off"};
        fieldOf<std::vector<engine::SpriteId>>(controller, "SPRITE_BUTTON_STAGES") = stageSprites();
        return controller;
    }

    game::MusicPlayerScript& addMusicPlayer() {
        auto& music = world().createObject("MusicPlayer").addComponent<game::MusicPlayerScript>();
        music.audioMUSIC_TITLE = {"music_title"};
        music.audioMUSIC_PLAY = {"music_play"};
        music.audioMUSIC_OVER = {"music_over"};
        return music;
    }

    game::SoundPlayerScript& addSoundPlayer() {
        auto& sound = world().createObject("SoundPlayer").addComponent<game::SoundPlayerScript>();
        sound.audioSOUND_ATTACK = {"sfx_attack"};
        sound.audioSOUND_DEAD = {"sfx_dead"};
        sound.audioSOUND_HIT = {"sfx_hit"};
        sound.audioSOUND_ORB = {"sfx_orb"};
        sound.audioSOUND_BUTTON = {"sfx_button"};
        return sound;
    }

    game::AdmobScript& addAdmob() { return world().createObject("Admob").addComponent<game::AdmobScript>(); }
    platform::AdvertisingSdk& ads() { return platform.advertising(); }
    /// How often the game made `call` ("create", "show", "hide", ...) on a
    /// `format` ("banner", "interstitial", "rewarded").
    int adCalls(std::string_view call, std::string_view format) {
        int count = 0;
        for (const platform::AdCall& made : ads().calls()) {
            count += made.call == call && made.format == format ? 1 : 0;
        }
        return count;
    }
    /// Whether the banner's last show or hide call hid it.
    bool bannerHidden() {
        bool hidden = false;
        for (const platform::AdCall& made : ads().calls()) {
            if (made.format == "banner" && (made.call == "show" || made.call == "hide")) {
                hidden = made.call == "hide";
            }
        }
        return hidden;
    }

    /// A button with an image, bound to nothing (tests call handlers directly
    /// or bind it themselves).
    engine::GameObject& addImageButton(std::string name, std::string sprite = "scene_look") {
        engine::GameObject& object = world().createObject(std::move(name));
        object.rect = engine::UiRect{};
        object.image = engine::Image{{std::move(sprite)}};
        object.button = engine::Button{};
        return object;
    }

    engine::GameObject& bindButton(std::string name, game::MainGameScript& controller, std::string handler,
                                   int argument = 0) {
        engine::GameObject& object = addImageButton(std::move(name));
        object.button->onClick.push_back({engine::Ref<engine::Component>(&controller), std::move(handler), argument});
        return object;
    }

    engine::GameObject& addLabel(std::string name, std::string text = "") {
        engine::GameObject& object = world().createObject(std::move(name));
        object.text = engine::Text{std::move(text)};
        return object;
    }

    std::string spriteOf(std::string_view name) {
        engine::GameObject* object = world().find(name);
        return object != nullptr && object->image ? object->image->sprite.name : "<none>";
    }
};

}  // namespace flowtest
