/*
 * Builds the scene that tests of the three-lane spawner run in. The constructor links spawner,
 * craft and controller and fills the spawner's named fields with templates, sizes and ranges; a
 * test then changes fields as it needs and calls `start`. Each template carries a probe that
 * reports its copies to a shared journal, and `framesOf` reads back from that journal when things
 * were spawned.
 */
#pragma once

// A three-lane spawner on a scripted random source, with the same probed
// templates as the single-lane scene, and a three-lane craft it reads.

#include <string>
#include <vector>

#include "SpawnerScene.h"
#include "actors/EnemyCatalogue.h"
#include "actors/Obstacle_2_3DScript.h"
#include "actors/Point_2_3DScript.h"
#include "player/Player_2_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace gametest {

class LaneSpawnerScene {
public:
    LaneSpawnerScene() {
        player = &scene.world().createObject("Player").addComponent<game::Player_2_3DScript>();
        spawner = &scene.world().createObject("Spawner").addComponent<game::ObstacleLoop_2_3DScript>();
        setRef(*spawner, "SCRIPT_MAIN_GAME", &controller);
        setRef(*spawner, "SCRIPT_PLAYER_2_3D", player);
        set<engine::Template>("PREFAB_OBSTACLE_3D", probed("Obstacle", "Obstacle", "Obstacle_2_3DScript"));
        set<engine::Template>("PREFAB_POINT_3D", probed("Point", "Point", "Point_2_3DScript"));
        // Kind 1 pairs the field `PREFAB_ENEMY_1_3D` with the component `Enemy_1_3DScript`. The
        // kinds share the tag `Enemy`, so `framesOf` cannot tell them apart.
        for (int kind = 1; kind <= game::enemy::kKindCount; ++kind) {
            const std::string number = std::to_string(kind);
            set<engine::Template>("PREFAB_ENEMY_" + number + "_3D",
                                  probed("Enemy" + number, "Enemy", "Enemy_" + number + "_3DScript"));
        }
        set<float>("O_W", 100.0f);
        set<float>("O_H", 100.0f);
        set<float>("E_W", 100.0f);
        set<float>("E_H", 100.0f);
        set<int>("SCREEN_W", 1080);
        set<int>("SCREEN_H", 1920);
        set<int>("MIN_RANDOM_O_X", -1000);
        set<int>("MAX_RANDOM_O_X", 1000);
        set<int>("MIN_RANDOM_O_Y", -1000);
        set<int>("MAX_RANDOM_O_Y", 1000);
    }

    template <class T>
    void set(const std::string& name, T value) {
        // T has to be the field's own type, so callers spell it out: a bare 100 would deduce int
        // for a float field.
        fieldOf<T>(*spawner, name) = std::move(value);
    }
    /// Starts everything in one frame, then switches the spawner on as the
    /// craft's arrival would. The craft is never stepped (no controller):
    /// tests place it through its fields.
    void start() {
        scene.step();
        spawner->setActive(true);
    }
    std::vector<std::uint64_t> framesOf(const std::string& tag) const {
        std::vector<std::uint64_t> frames;
        // A frame is listed once for each journal entry with the tag, so several copies made in
        // one frame repeat its number.
        for (const Spawned& copy : journal) {
            if (copy.tag == tag) {
                frames.push_back(copy.frame);
            }
        }
        return frames;
    }

    // The factory below hands this journal to the probes, so it is declared before `scene`: it is
    // built first and destroyed after the world that uses it.
    std::vector<Spawned> journal;
    ScriptedWorld scene{[this](engine::ComponentRegistry& registry) {
        registry.add(SpawnProbe::kTypeName, [this] { return std::make_unique<SpawnProbe>(journal); });
    }};
    game::MainGameScript& controller = scene.addController(1080, 1920);
    game::Player_2_3DScript* player = nullptr;
    game::ObstacleLoop_2_3DScript* spawner = nullptr;

private:
    static engine::Template probed(const std::string& name, const std::string& tag, const std::string& type) {
        return makeTemplate(name, tag, {componentSpec(type), componentSpec("SpawnProbe")});
    }
};

}  // namespace gametest
