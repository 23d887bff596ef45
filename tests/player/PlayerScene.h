/*
 * Builds a complete world in its constructor: the controller first, then audio players and labels,
 * then the craft, wired up through its named fields. A test can pass a callback that changes
 * fields; it runs last and before any frame, so its values win over the defaults and the craft
 * starts with them. From then on a test steps the platform and reads positions, label texts and
 * started clips through the small accessors.
 */
#pragma once

// A small stage for the craft's tests: controller, music and sound players,
// labels, the progress slider, and the craft (of either mode) under a parent.

#include <functional>
#include <string>

#include "GameFixture.h"
#include "GamePlatform.h"
#include "player/Bullet3DScript.h"
#include "player/Player_1_3DScript.h"
#include "player/Player_2_3DScript.h"
#include "presentation/MusicPlayerScript.h"
#include "presentation/SoundPlayerScript.h"

namespace gametest {

// Craft needs the field names used here, such as floatX, floatHP and BULLET_TIME. They are looked
// up as strings, so a missing one shows as a test failure at run time and not as a compile error.
template <class Craft>
class CraftScene {
public:
    using Configure = std::function<void(Craft&)>;

    /// The craft starts at its home point (0, 0) on a 720 x 1280 field, so its
    /// fly-in ends in the first frame, unless `configure` says otherwise.
    explicit CraftScene(const Configure& configure = {}) {
        platform.settings().setInt("SOUND", 1);
        addAudio();
        status = &label("UI_STATUS");
        score = &label("UI_SCORE");
        // No field is pointed at this object here, unlike the labels, yet the collision tests
        // expect its slider to follow the collected points.
        progress = &platform.world().createObject("STAGE_PROGRESS");
        progress->slider = engine::Slider{};
        field = &platform.world().createObject("Field");

        engine::GameObject& craft = platform.world().createObject("Player");
        // Bullets are expected to become children of the craft's parent, so the craft needs one.
        craft.setParent(field, false);
        craft.body = engine::Rigidbody{};
        craft.collider = engine::BoxCollider{glm::vec3(0.0f), glm::vec3(64.0f), true};
        player = &craft.addComponent<Craft>();
        setRef(*player, "SCRIPT_MAIN_GAME", &controller);
        setRef(*player, "UI_STATUS", status);
        setRef(*player, "UI_SCORE", score);
        // The bounds are half the field less half the craft: with these sizes x runs from -328 to
        // 328 and y from -608 to 608, before the OFFSET margins narrow them.
        fieldOf<float>(*player, "W") = 64.0f;
        fieldOf<float>(*player, "H") = 64.0f;
        fieldOf<int>(*player, "SCREEN_W") = 720;
        fieldOf<int>(*player, "SCREEN_H") = 1280;
        fieldOf<engine::Template>(*player, "PREFAB_BULLET_PLAYER_3D") =
            makeTemplate("BulletPlayer", "Bullet_Player", {componentSpec("Bullet3DScript")});
        // The time counts play frames, so this holds for tests that run fewer than 1000 of them.
        fieldOf<float>(*player, "BULLET_TIME") = 1000.0f;  // no shots unless a test asks
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (configure) {
            configure(*player);
        }
    }

    float x() { return floatField(*player, "floatX"); }
    float y() { return floatField(*player, "floatY"); }
    float hitPoints() { return floatField(*player, "floatHP"); }
    const std::string& statusText() const { return status->text->text; }
    const std::string& scoreText() const { return score->text->text; }
    int started(const std::string& clip) {
        const auto& clips = platform.audio().started();
        return static_cast<int>(std::count(clips.begin(), clips.end(), clip));
    }
    /// A contact partner with that tag and an enabled collider.
    engine::GameObject& other(const std::string& tag) {
        engine::GameObject& object = platform.world().createObject(tag);
        object.setTag(tag);
        object.collider = engine::BoxCollider{glm::vec3(0.0f), glm::vec3(32.0f), true};
        object.transform().localPosition = glm::vec3(2000.0f);  // far from the craft: no real contact
        return object;
    }

    // Members are initialised in the order written: the platform must come before the controller,
    // which is created in its world, and both before the constructor body. The pointers below own
    // nothing; their objects live in that world.
    headless::Platform platform{gametest::gameConfig()};
    game::MainGameScript& controller = addController(platform, 720, 1280);
    engine::GameObject* status = nullptr;
    engine::GameObject* score = nullptr;
    engine::GameObject* progress = nullptr;
    engine::GameObject* field = nullptr;
    Craft* player = nullptr;

private:
    // The text is filled in here because statusText() and scoreText() dereference it without a
    // check.
    engine::GameObject& label(const std::string& name) {
        engine::GameObject& object = platform.world().createObject(name);
        object.text = engine::Text{};
        return object;
    }
    // The clip names are the strings that tests pass to started(), for example "sfx_orb" for a
    // collected point.
    void addAudio() {
        auto& music = platform.world().createObject("MusicPlayer").addComponent<game::MusicPlayerScript>();
        music.audioMUSIC_PLAY = engine::ClipId{"music_play"};
        auto& sound = platform.world().createObject("SoundPlayer").addComponent<game::SoundPlayerScript>();
        sound.audioSOUND_ATTACK = engine::ClipId{"sfx_attack"};
        sound.audioSOUND_DEAD = engine::ClipId{"sfx_dead"};
        sound.audioSOUND_HIT = engine::ClipId{"sfx_hit"};
        sound.audioSOUND_ORB = engine::ClipId{"sfx_orb"};
        controller.MUSIC_PLAYER = &music;
        controller.SOUND_PLAYER = &sound;
    }
};

using PlayerScene = CraftScene<game::Player_1_3DScript>;
using LanePlayerScene = CraftScene<game::Player_2_3DScript>;

}  // namespace gametest
