#pragma once

// A small scene for the controller and the audio players: the scene names
// the game loads exist as empty files, so a test can enter "Intro" or
// "Level", build the objects it needs in code, and watch which scene the
// controller asks for next.

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdmobScript.h"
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
    engine::Fields fields;
    component.describe(fields);
    const engine::Field* field = fields.findField(name);
    if (field == nullptr) {
        throw std::invalid_argument("no field " + std::string(name) + " on " + std::string(component.typeName()));
    }
    return *std::get<T*>(field->target);
}

/// Points a component-reference field at `target` (nullptr empties it).
inline void setComponentRef(engine::Component& component, std::string_view name, const engine::Object* target) {
    engine::Fields fields;
    component.describe(fields);
    const engine::Field* field = fields.findField(name);
    if (field == nullptr) {
        throw std::invalid_argument("no field " + std::string(name) + " on " + std::string(component.typeName()));
    }
    std::get<engine::ComponentRefField>(field->target).ref->assign(target);
}

inline std::vector<std::string> gameSceneNames() {
    std::vector<std::string> names = {"Intro", "Level", "Stage", "Custom", "Over", "Share", "ShareIOS"};
    for (int stage = 1; stage <= 10; ++stage) {
        names.push_back("Stage" + std::to_string(stage));
    }
    return names;
}

/// Empty scene files under every name the game loads, written once per run.
inline const std::filesystem::path& emptyScenesDir() {
    static const std::filesystem::path dir = [] {
        const auto root = std::filesystem::temp_directory_path() / ("gapwing-flow-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "scenes");
        std::filesystem::create_directories(root / "templates");
        for (const std::string& name : gameSceneNames()) {
            std::ofstream(root / "scenes" / (name + ".json")) << R"({"objects": []})";
        }
        return root;
    }();
    return dir;
}

inline headless::PlatformConfig emptyScenesConfig() {
    headless::PlatformConfig config = gametest::gameConfig();
    config.scenesDir = emptyScenesDir() / "scenes";
    config.templatesDir = emptyScenesDir() / "templates";
    return config;
}

/// The sprite names the shipped scenes give the controller.
inline const std::vector<engine::SpriteId>& stageSprites() {
    static const std::vector<engine::SpriteId> sprites = [] {
        std::vector<engine::SpriteId> list{{"stage_locked"}};
        for (int stage = 1; stage <= 10; ++stage) {
            list.push_back({"stage_" + std::to_string(stage)});
        }
        return list;
    }();
    return sprites;
}

class FlowScene {
public:
    /// Enters `sceneName` (an empty scene); the test then adds what it needs
    /// and the next step() starts it.
    explicit FlowScene(std::string_view sceneName = "Level") : platform(emptyScenesConfig()) {
        enter(sceneName);
    }

    void enter(std::string_view sceneName) {
        world().loadScene(sceneName);
        platform.step();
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
