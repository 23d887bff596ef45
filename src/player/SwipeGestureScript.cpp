#include "player/SwipeGestureScript.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Lanes.h"
#include "player/Player_2_3DScript.h"

namespace game {

namespace {
// Distances are measured as if the screen were this many units wide.
constexpr float kReferenceWidth = 640.0f;
}  // namespace

void SwipeGestureScript::describe(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_MAIN_GAME, SCRIPT_PLAYER_2_3D, boolDetectSwipeOnlyAfterRelease, SWIPE_THRESHOLD,
        vec2FingerDown, vec2FingerUp);
}

void SwipeGestureScript::Update() {
    const MainGameScript* controller = SCRIPT_MAIN_GAME.get();
    if (controller == nullptr || controller->STOP || controller->PAUSE) {
        return;
    }
    readTouches();
    readMouse();
}

// Every finger moves the one pair of points: a second finger going down
// restarts the swipe from where it touched.
void SwipeGestureScript::readTouches() {
    for (const engine::Touch& touch : world().input().touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                vec2FingerUp = touch.position;
                vec2FingerDown = touch.position;
                break;
            case engine::TouchPhase::Moved:
                if (!boolDetectSwipeOnlyAfterRelease) {
                    vec2FingerDown = touch.position;
                    CheckSwipe();
                }
                break;
            case engine::TouchPhase::Ended:
                vec2FingerDown = touch.position;
                CheckSwipe();
                break;
            default:
                break;
        }
    }
}

// The mouse is measured from press to release only.
void SwipeGestureScript::readMouse() {
    const engine::Input& input = world().input();
    if (input.mouseButtonDown(0)) {
        vec2FingerUp = input.mousePosition();
        vec2FingerDown = input.mousePosition();
    } else if (input.mouseButtonUp(0)) {
        vec2FingerDown = input.mousePosition();
        CheckSwipe();
    }
}

void SwipeGestureScript::CheckSwipe() {
    const float vertical = verticalMove();
    const float horizontal = horizontalValMove();
    if (vertical > SWIPE_THRESHOLD && vertical > horizontal) {
        takeSwipe(vec2FingerDown.y - vec2FingerUp.y, &SwipeGestureScript::OnSwipeUp, &SwipeGestureScript::OnSwipeDown);
    } else if (horizontal > SWIPE_THRESHOLD && horizontal > vertical) {
        takeSwipe(vec2FingerDown.x - vec2FingerUp.x, &SwipeGestureScript::OnSwipeRight,
                  &SwipeGestureScript::OnSwipeLeft);
    }
}

// The sign of the move picks the direction; the next swipe is measured from
// the end of this one.
void SwipeGestureScript::takeSwipe(float move, Direction onPositive, Direction onNegative) {
    if (move > 0.0f) {
        (this->*onPositive)();
    } else if (move < 0.0f) {
        (this->*onNegative)();
    }
    vec2FingerUp = vec2FingerDown;
}

float SwipeGestureScript::verticalMove() const { return scaled(vec2FingerDown.y - vec2FingerUp.y); }

float SwipeGestureScript::horizontalValMove() const { return scaled(vec2FingerDown.x - vec2FingerUp.x); }

float SwipeGestureScript::scaled(float move) const {
    const float screenWidth = static_cast<float>(world().input().screenWidth());
    return std::fabs(move) * (kReferenceWidth / screenWidth);
}

void SwipeGestureScript::OnSwipeUp() { sendLane(craft::kLaneUp); }
void SwipeGestureScript::OnSwipeDown() { sendLane(craft::kLaneDown); }
void SwipeGestureScript::OnSwipeLeft() { sendLane(craft::kLaneLeft); }
void SwipeGestureScript::OnSwipeRight() { sendLane(craft::kLaneRight); }

// Without a craft a recognised swipe goes nowhere.
void SwipeGestureScript::sendLane(int code) {
    if (Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get()) {
        player->changeLane(code);
    }
}

}  // namespace game
