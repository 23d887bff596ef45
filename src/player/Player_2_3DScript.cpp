#include "player/Player_2_3DScript.h"

#include "engine/Fields.h"
#include "player/Lanes.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

namespace {

/// The depth step of a lane code for the layout, or 0 for a code of the
/// other swipe axis.
float laneStep(int code, bool sideMove) {
    using namespace craft;
    if (sideMove) {
        return code == kLaneUp ? -kLaneSpacing : code == kLaneDown ? kLaneSpacing : 0.0f;
    }
    return code == kLaneLeft ? kLaneSpacing : code == kLaneRight ? -kLaneSpacing : 0.0f;
}

}  // namespace

void Player_2_3DScript::describeOwn(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_OBSTACLE_LOOP_2_3D, floatCurrentLane, floatTargetLane, boolIsChangeLane,
        intChangeLane);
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

void Player_2_3DScript::startOwnState() {
    floatCurrentLane = state.POS_Z;
    floatTargetLane = state.POS_Z;
    boolIsChangeLane = false;
    intChangeLane = 0;
}

// The fly-in keeps to the middle lane; a swipe meanwhile waits for play.
void Player_2_3DScript::holdFlyIn() { state.floatZ = state.POS_Z; }

// A lane change holds the rise, the sink and the fire counter.
void Player_2_3DScript::play() {
    if (boolIsChangeLane) {
        stepLane();
    } else {
        CraftScript::play();
    }
}

// Codes 0 and 3 grow the depth, codes 1 and 2 shrink it; the last step lands
// on the target lane exactly.
void Player_2_3DScript::stepLane() {
    if (intChangeLane == craft::kLaneLeft || intChangeLane == craft::kLaneDown) {
        floatCurrentLane += craft::kLaneStep;
        if (floatCurrentLane >= floatTargetLane) {
            floatCurrentLane = floatTargetLane;
            boolIsChangeLane = false;
        }
    } else {
        floatCurrentLane += -craft::kLaneStep;
        if (floatCurrentLane <= floatTargetLane) {
            floatCurrentLane = floatTargetLane;
            boolIsChangeLane = false;
        }
    }
    state.floatZ = floatCurrentLane;
}

// This craft has only the three-lane spawner to switch.
void Player_2_3DScript::setSpawnersActive(bool active) {
    if (ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get()) {
        spawner->setActive(active);
    }
}

}  // namespace game
