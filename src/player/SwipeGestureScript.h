#pragma once

#include <glm/vec2.hpp>

#include "engine/Handle.h"
#include "engine/NamedComponent.h"

namespace game {

class MainGameScript;
class Player_2_3DScript;

/// Turns swipes of a finger, or of the mouse with its primary button held,
/// into lane commands for the three-lane craft: left 0, right 1, up 2,
/// down 3. A swipe counts when its longer side, scaled to a screen 640 units
/// wide, is longer than SWIPE_THRESHOLD and than its other side. After each
/// recognised swipe the start point moves up to the end point, so a long
/// drag sends one command per threshold travelled.
class SwipeGestureScript : public engine::NamedComponent<"SwipeGestureScript"> {
public:
    void describe(engine::Fields& fields) override;

    void Update() override;

    bool boolDetectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 100.0f;

private:
    void readTouches();
    void readMouse();
    using Direction = void (SwipeGestureScript::*)();

    void CheckSwipe();
    void takeSwipe(float move, Direction onPositive, Direction onNegative);
    float verticalMove() const;
    float horizontalValMove() const;
    /// A distance in pixels, as on a screen 640 units wide.
    float scaled(float move) const;
    void OnSwipeUp();
    void OnSwipeDown();
    void OnSwipeLeft();
    void OnSwipeRight();
    void sendLane(int code);

    engine::Ref<MainGameScript> SCRIPT_MAIN_GAME;
    engine::Ref<Player_2_3DScript> SCRIPT_PLAYER_2_3D;
    glm::vec2 vec2FingerDown{0.0f};  // end point: the latest position seen
    glm::vec2 vec2FingerUp{0.0f};    // start point: where the press began, or the last swipe ended
};

}  // namespace game
