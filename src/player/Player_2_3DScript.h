#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "player/CraftRules.h"

namespace engine {
class GameObject;
}

namespace game {

class MainGameScript;
class ObstacleLoop_2_3DScript;

/// The craft in three-lane mode. It flies, rises, sinks, fires and meets
/// contacts as the single-lane craft does, and in addition changes between
/// three lanes in depth, 250 units apart, when the swipe detector says so.
/// A lane change takes ten frames of 25 units, during which the craft neither
/// rises, sinks nor fires. SIDE_MOVE picks the swipe axis that changes lanes:
/// horizontal swipes without it, vertical swipes with it.
class Player_2_3DScript : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "Player_2_3DScript";
    std::string_view typeName() const override { return kTypeName; }
    void describe(engine::Fields& fields) override;

    float getX() const { return floatX; }
    float getY() const { return floatY; }
    /// The current depth: a lane's, or one between two lanes during a change.
    float getZ() const { return floatZ; }
    float getHP() const { return floatHP; }
    /// Where the craft's centre may go, from its size, screen and margins
    /// (what Start() clamps it to).
    craft::MoveBounds moveBounds() const;
    /// Prepares a lane change for lane code 0 (left), 1 (right), 2 (up) or
    /// 3 (down); a change under way, a code of the other axis or a step out
    /// of the outermost lane drops the command.
    void changeLane(int intValue);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(engine::GameObject& other) override;

private:
    /// False when the frame step ends here (still waiting for obstacles to clear).
    bool stepFlyIn();
    void stepLane();
    void move();
    void stepFire();
    void fire();
    void showTexts();
    void testBottomLine();
    void reportPosition();

    void collectPoint(engine::GameObject& point);
    void hitObstacle(engine::GameObject& obstacle);
    void hitByEnemyBullet(engine::GameObject& bullet);
    void takeDamage();
    void lose();
    void clearStage();

    void setSpawnerActive(bool active);
    void stopBody();
    void setStatus(const std::string& text);

    float W = 0.0f;
    float H = 0.0f;
    float INITIAL_SPEED = 4.0f;
    float SPEED_X = 5.0f;
    float SPEED_Y = 5.0f;
    int SCREEN_W = 0;
    int SCREEN_H = 0;
    float START_X = 0.0f;
    float START_Y = 0.0f;
    float TARGET_X = 0.0f;
    float TARGET_Y = 0.0f;
    float POS_Z = 0.0f;
    float OFFSET_MIN_X = 0.0f;
    float OFFSET_MIN_Y = 0.0f;
    float OFFSET_MAX_X = 0.0f;
    float OFFSET_MAX_Y = 0.0f;
    engine::Ref<engine::GameObject> UI_SCORE;
    engine::Ref<engine::GameObject> UI_STATUS;
    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    bool SIDE_MOVE = true;
    bool SHOW_FRAME_RATE = false;
    engine::Ref<engine::GameObject> CAMERA;  // configured in the scenes, not used
    engine::Template PREFAB_BULLET_PLAYER_3D;
    float BULLET_TIME = 0.0f;
    std::string NEXT_SCENE;
    std::string CURRENT_SCENE;
    float floatX = 0.0f;
    float floatY = 0.0f;
    float floatZ = 0.0f;
    float floatMinX = 0.0f;
    float floatMaxX = 0.0f;
    float floatMaxY = 0.0f;
    float floatMinY = 0.0f;
    float floatHP = 0.0f;
    float floatMaxHP = 0.0f;
    float floatTimeOfBullet = 0.0f;
    float floatCurrentLane = 0.0f;
    float floatTargetLane = 0.0f;
    bool boolIsInitail = false;
    bool boolHasInput = false;
    bool boolHasInputTouch = false;
    bool boolIsChangeLane = false;
    int intTarget = 0;
    int intMaxTarget = 0;
    int intChangeLane = 0;
    // The object whose physics body is the craft's (its own object).
    engine::Ref<engine::GameObject> rigidPlayer;
};

}  // namespace game
