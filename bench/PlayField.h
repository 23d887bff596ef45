#pragma once

// The headless field the game-logic benchmarks fill: a game controller on a
// 720 x 1280 screen with the craft's line at -500, and a spawner that the
// sent objects hang under, as under the game's own spawners.

#include <cstddef>
#include <string>

#include "GamePlatform.h"
#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "platform/headless/HeadlessPlatform.h"

namespace bench {

class PlayField {
public:
    /// Enemies enter at the top and leave at the bottom.
    static constexpr float kTop = 700.0f;
    static constexpr float kBottom = -700.0f;

    PlayField()
        : mainGame_(platform_.world().createObject("GameController").addComponent<game::MainGameScript>()),
          spawner_(platform_.world().createObject("Spawner")) {
        mainGame_.SCREEN_W = 720;
        mainGame_.SCREEN_H = 1280;
        mainGame_.PLAYER_X = 0.0f;
        mainGame_.PLAYER_Y = -500.0f;
        platform_.step();
    }

    /// Sends an enemy of the kind `kind` % 4 picks (Enemy1 to Enemy4) straight
    /// down the field at `x`, `speed` a frame.
    void sendEnemy(int kind, float x, float speed) {
        switch (kind % 4) {
            case 0: send<game::Enemy_1_3DScript>("Enemy1", x, speed); break;
            case 1: send<game::Enemy_2_3DScript>("Enemy2", x, speed); break;
            case 2: send<game::Enemy_3_3DScript>("Enemy3", x, speed); break;
            default: send<game::Enemy_4_3DScript>("Enemy4", x, speed); break;
        }
    }

    engine::GameObject& instantiate(const std::string& templateName) {
        return platform_.world().instantiate(platform_.scenes().objectTemplate(templateName));
    }

    void step() { platform_.step(); }
    engine::World& world() { return platform_.world(); }
    game::MainGameScript& mainGame() { return mainGame_; }
    std::size_t objects() { return platform_.world().objects().size(); }

private:
    template <class Enemy>
    void send(const std::string& templateName, float x, float speed) {
        engine::GameObject& object = instantiate(templateName);
        const game::enemy::SpawnValues values{.floatX1 = x,
                                             .floatX2 = x,
                                             .floatY1 = kTop,
                                             .floatY2 = kBottom,
                                             .floatSpeedX = speed,
                                             .floatSpeedY = speed,
                                             .floatEnemyHP = 3.0f};
        object.getComponent<Enemy>()->spawnEnemy(values, &mainGame_);
        object.setParent(&spawner_, true);
        object.transform().localScale = glm::vec3(1.0f);
    }

    headless::Platform platform_{gametest::gameConfig()};
    game::MainGameScript& mainGame_;
    engine::GameObject& spawner_;
};

}  // namespace bench
