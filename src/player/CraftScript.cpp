/*
 * Runs the fixed start-up, frame and contact sequence on the shared `state`, calling virtual hooks
 * where the crafts differ.
 */
#include "player/CraftScript.h"

namespace game::craft {

void CraftScript::describe(engine::Fields& fields) {
    state.describe(fields);
    describeOwn(fields);
}

void CraftScript::Start() {
    start(*this, state);
    startOwnState();
    setSpawnersActive(false);
}

void CraftScript::Update() {
    if (!isRunning(state)) {
        return;
    }
    if (state.boolIsInitail) {
        const FlyIn flyIn = stepFlyIn(*this, state);
        if (flyIn == FlyIn::Waiting) {
            // Leaving here skips finishFrame(), so the craft keeps the place and the texts that
            // start() gave it until the field clears.
            return;
        }
        if (flyIn == FlyIn::Arrived) {
            // The spawners wait for arrival, so no new wave holds up the fly-in.
            setSpawnersActive(true);
        }
        holdFlyIn();
    } else {
        readInput(*this, state);
        play();
    }
    finishFrame(*this, state);
}

void CraftScript::play() {
    move(state);
    stepFire(*this, state);
}

// During the fly-in the craft passes through everything.
void CraftScript::OnCollisionEnter(engine::GameObject& other) {
    if (!isRunning(state) || state.boolIsInitail) {
        return;
    }
    noteContact(other);
    meet(*this, state, other);
}

}  // namespace game::craft
