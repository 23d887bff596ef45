#pragma once

// A single-lane spawner on a scripted random source, with templates that note
// in which frame each copy was made.

#include <string>
#include <vector>

#include "actors/EnemyCatalogue.h"
#include "actors/Obstacle_1_3DScript.h"
#include "actors/Point_1_3DScript.h"
#include "player/GameFixture.h"

namespace gametest {

/// One copy made by the spawner: the frame and the copy's tag.
struct Spawned {
    std::uint64_t frame;
    std::string tag;
    bool operator==(const Spawned&) const = default;
};

/// Sits on every test template and notes when its copy was made.
class SpawnProbe final : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "SpawnProbe";
    std::string_view typeName() const override { return kTypeName; }
    explicit SpawnProbe(std::vector<Spawned>& journal) : journal_(journal) {}
    void Awake() override { journal_.push_back({world().frameCount(), gameObject().tag()}); }

private:
    std::vector<Spawned>& journal_;
};

class SpawnerScene {
public:
    SpawnerScene() {
        engine::GameObject& playerObject = scene.world().createObject("Player");
        player = &playerObject.addComponent<game::Player_1_3DScript>();
        spawner = &scene.world().createObject("Spawner").addComponent<game::ObstacleLoop_1_3DScript>();
        setRef(*spawner, "SCRIPT_MAIN_GAME", &controller);
        setRef(*spawner, "SCRIPT_PLAYER_1_3D", player);
        set<engine::Template>("PREFAB_OBSTACLE_3D", probed("Obstacle", "Obstacle", "Obstacle_1_3DScript"));
        set<engine::Template>("PREFAB_POINT_3D", probed("Point", "Point", "Point_1_3DScript"));
        for (int kind = 1; kind <= game::enemy::kKindCount; ++kind) {
            const std::string number = std::to_string(kind);
            set<engine::Template>("PREFAB_ENEMY_" + number + "_3D",
                                  probed("Enemy" + number, "Enemy", "Enemy_" + number + "_3DScript"));
        }
        set<float>("O_W", 100.0f);
        set<float>("O_H", 100.0f);
        set<float>("E_W", 100.0f);
        set<float>("E_H", 100.0f);
        set<int>("SCREEN_W", 720);
        set<int>("SCREEN_H", 1280);
        set<int>("MIN_RANDOM_O_X", -1000);
        set<int>("MAX_RANDOM_O_X", 1000);
        set<int>("MIN_RANDOM_O_Y", -1000);
        set<int>("MAX_RANDOM_O_Y", 1000);
    }

    template <class T>
    void set(const std::string& name, T value) {
        fieldOf<T>(*spawner, name) = std::move(value);
    }
    /// Starts everything in one frame, then switches the spawner on as the
    /// player's arrival would.
    void start(float playerX = 0.0f, float playerY = 0.0f) {
        fieldOf<float>(*player, "START_X") = playerX;
        fieldOf<float>(*player, "START_Y") = playerY;
        scene.step();
        spawner->setActive(true);
    }
    std::vector<std::uint64_t> framesOf(const std::string& tag) const {
        std::vector<std::uint64_t> frames;
        for (const Spawned& copy : journal) {
            if (copy.tag == tag) {
                frames.push_back(copy.frame);
            }
        }
        return frames;
    }

    std::vector<Spawned> journal;
    ScriptedWorld scene{[this](engine::ComponentRegistry& registry) {
        registry.add(SpawnProbe::kTypeName, [this] { return std::make_unique<SpawnProbe>(journal); });
    }};
    game::MainGameScript& controller = scene.addController(720, 1280);
    game::Player_1_3DScript* player = nullptr;
    game::ObstacleLoop_1_3DScript* spawner = nullptr;

private:
    static engine::Template probed(const std::string& name, const std::string& tag, const std::string& type) {
        engine::Template made = makeTemplate(name, tag, {componentSpec(type), componentSpec("SpawnProbe")});
        // Copies are adopted at scale 1 whatever the template says.
        std::const_pointer_cast<engine::ObjectSpec>(made.spec)->scale = glm::vec3(2.0f);
        return made;
    }
};

}  // namespace gametest
