#include "player/SwipeGestureScript.h"

#include <cmath>

#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "flow/MainGameScript.h"
#include "player/Player_2_3DScript.h"

namespace game {

namespace {
// Distances are measured as if the screen were this many units wide.
constexpr float kReferenceWidth = 640.0f;
}  // namespace

void SwipeGestureScript::describe(engine::Fields& fields) {
    fields.add("SCRIPT_MAIN_GAME", SCRIPT_MAIN_GAME);
    fields.add("SCRIPT_PLAYER_2_3D", SCRIPT_PLAYER_2_3D);
    fields.add("boolDetectSwipeOnlyAfterRelease", boolDetectSwipeOnlyAfterRelease);
    fields.add("SWIPE_THRESHOLD", SWIPE_THRESHOLD);
    fields.add("vec2FingerDown", vec2FingerDown);
    fields.add("vec2FingerUp", vec2FingerUp);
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
        const float rise = vec2FingerDown.y - vec2FingerUp.y;
        if (rise > 0.0f) {
            OnSwipeUp();
        } else if (rise < 0.0f) {
            OnSwipeDown();
        }
        vec2FingerUp = vec2FingerDown;
    } else if (horizontal > SWIPE_THRESHOLD && horizontal > vertical) {
        const float run = vec2FingerDown.x - vec2FingerUp.x;
        if (run > 0.0f) {
            OnSwipeRight();
        } else if (run < 0.0f) {
            OnSwipeLeft();
        }
        vec2FingerUp = vec2FingerDown;
    }
}

float SwipeGestureScript::verticalMove() const {
    const float screenWidth = static_cast<float>(world().input().screenWidth());
    return std::fabs(vec2FingerDown.y - vec2FingerUp.y) * (kReferenceWidth / screenWidth);
}

float SwipeGestureScript::horizontalValMove() const {
    const float screenWidth = static_cast<float>(world().input().screenWidth());
    return std::fabs(vec2FingerDown.x - vec2FingerUp.x) * (kReferenceWidth / screenWidth);
}

void SwipeGestureScript::OnSwipeUp() { sendLane(2); }
void SwipeGestureScript::OnSwipeDown() { sendLane(3); }
void SwipeGestureScript::OnSwipeLeft() { sendLane(0); }
void SwipeGestureScript::OnSwipeRight() { sendLane(1); }

// Without a craft a recognised swipe goes nowhere.
void SwipeGestureScript::sendLane(int code) {
    if (Player_2_3DScript* player = SCRIPT_PLAYER_2_3D.get()) {
        player->changeLane(code);
    }
}

}  // namespace game
