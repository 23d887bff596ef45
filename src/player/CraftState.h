#pragma once

// What the single-lane and the three-lane craft share: their configured and
// running fields, as one value each craft holds and lists once for
// describe(), and the play they have in common on that value (the frame's
// guard, the fly-in, rising and sinking, firing, the texts, the bottom line,
// and what each contact means). The field names are the ones scenes,
// templates and --watch use.

#include <string>

#include "engine/Fields.h"
#include "engine/Handle.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class MainGameScript;

namespace craft {

/// The box the craft's centre keeps to, in its parent's space.
struct MoveBounds {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
};

struct CraftState {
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
    bool boolIsInitail = false;
    bool boolHasInput = false;
    bool boolHasInputTouch = false;
    int intTarget = 0;
    int intMaxTarget = 0;
    // The object whose physics body is the craft's (its own object).
    engine::Ref<engine::GameObject> rigidPlayer;

    /// Adds these fields under their stored names.
    void describe(engine::Fields& fields);
};

/// Where the craft's centre may go: with zero margins it can just touch each
/// screen edge.
MoveBounds moveBounds(const CraftState& craft);

/// Everything Start() sets that both crafts share: hit points, the home
/// point, the bounds, the target count and the first texts.
void start(engine::Component& self, CraftState& craft);

/// False when the frame ends here for the craft: no controller, or the game
/// is stopped or paused (which also stops the body).
bool isRunning(CraftState& craft);

enum class FlyIn { Waiting, Flying, Arrived };
/// One frame of the fly-in. The craft waits while walls from before are
/// still on the field; the music starts once it moves.
FlyIn stepFlyIn(engine::Component& self, CraftState& craft);

/// One frame of input: the press and the microphone.
void readInput(engine::Component& self, CraftState& craft);
/// Rises while pressed, sinks one and a half times as fast otherwise, within
/// the bounds.
void move(CraftState& craft);
/// Counts the frames to the next shot and fires on the count.
void stepFire(engine::Component& self, CraftState& craft);
/// Places the craft, shows its texts, tests the bottom line (without
/// SIDE_MOVE) and reports the position to the controller.
void finishFrame(engine::Component& self, CraftState& craft);

/// What a contact with `other` means, by its tag.
void meet(engine::Component& self, CraftState& craft, engine::GameObject& other);

void stopBody(const CraftState& craft);

}  // namespace craft
}  // namespace game
