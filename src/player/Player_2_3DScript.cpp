#include "player/Player_2_3DScript.h"

#include "engine/GameObject.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

namespace {

// Lanes lie this far apart in depth; a change moves this much per frame.
constexpr float kLaneSpacing = 250.0f;
constexpr float kLaneStep = 25.0f;

constexpr int kCodeLeft = 0;
constexpr int kCodeRight = 1;
constexpr int kCodeUp = 2;
constexpr int kCodeDown = 3;

/// The depth step of a lane code for the layout, or 0 for a code of the
/// other swipe axis.
float laneStep(int code, bool sideMove) {
    if (sideMove) {
        return code == kCodeUp ? -kLaneSpacing : code == kCodeDown ? kLaneSpacing : 0.0f;
    }
    return code == kCodeLeft ? kLaneSpacing : code == kCodeRight ? -kLaneSpacing : 0.0f;
}

}  // namespace

void Player_2_3DScript::describe(engine::Fields& fields) {
    state.describe(fields);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
    fields.add("floatCurrentLane", floatCurrentLane);
    fields.add("floatTargetLane", floatTargetLane);
    fields.add("boolIsChangeLane", boolIsChangeLane);
    fields.add("intChangeLane", intChangeLane);
}

void Player_2_3DScript::changeLane(int intValue) {
    if (boolIsChangeLane) {
        return;
    }
    intChangeLane = intValue;
    const float step = laneStep(intValue, state.SIDE_MOVE);
    if (step == 0.0f) {
        return;
    }
    // Already in the outermost lane on that side.
    if (state.floatZ == state.POS_Z + step) {
        return;
    }
    floatCurrentLane = state.floatZ;
    floatTargetLane = state.floatZ + step;
    boolIsChangeLane = true;
}

void Player_2_3DScript::Start() {
    craft::start(*this, state);
    floatCurrentLane = state.POS_Z;
    floatTargetLane = state.POS_Z;
    boolIsChangeLane = false;
    intChangeLane = 0;
    setSpawnerActive(false);
}

void Player_2_3DScript::Update() {
    if (!craft::isRunning(state)) {
        return;
    }
    if (state.boolIsInitail) {
        const craft::FlyIn flyIn = craft::stepFlyIn(*this, state);
        if (flyIn == craft::FlyIn::Waiting) {
            return;
        }
        if (flyIn == craft::FlyIn::Arrived) {
            setSpawnerActive(true);
        }
        // The fly-in keeps to the middle lane; a swipe meanwhile waits for play.
        state.floatZ = state.POS_Z;
    } else {
        craft::readInput(*this, state);
        // A lane change holds the rise, the sink and the fire counter.
        if (boolIsChangeLane) {
            stepLane();
        } else {
            craft::move(state);
            craft::stepFire(*this, state);
        }
    }
    craft::finishFrame(*this, state);
}

// Codes 0 and 3 grow the depth, codes 1 and 2 shrink it; the last step lands
// on the target lane exactly.
void Player_2_3DScript::stepLane() {
    if (intChangeLane == kCodeLeft || intChangeLane == kCodeDown) {
        floatCurrentLane += kLaneStep;
        if (floatCurrentLane >= floatTargetLane) {
            floatCurrentLane = floatTargetLane;
            boolIsChangeLane = false;
        }
    } else {
        floatCurrentLane += -kLaneStep;
        if (floatCurrentLane <= floatTargetLane) {
            floatCurrentLane = floatTargetLane;
            boolIsChangeLane = false;
        }
    }
    state.floatZ = floatCurrentLane;
}

// Contacts count at whatever depth the craft is, between lanes too.
void Player_2_3DScript::OnCollisionEnter(engine::GameObject& other) {
    if (!craft::isRunning(state) || state.boolIsInitail) {
        return;
    }
    craft::meet(*this, state, other);
}

void Player_2_3DScript::setSpawnerActive(bool active) {
    if (ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get()) {
        spawner->setActive(active);
    }
}

}  // namespace game
