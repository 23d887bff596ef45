#include "player/Player_1_3DScript.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "spawner/ObstacleLoop_1_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

void Player_1_3DScript::describe(engine::Fields& fields) {
    state.describe(fields);
    fields.add("SCRIPT_OBSTACLE_LOOP_1_3D", SCRIPT_OBSTACLE_LOOP_1_3D);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
}

void Player_1_3DScript::Start() {
    craft::start(*this, state);
    setSpawnersActive(false);
}

void Player_1_3DScript::Update() {
    if (!craft::isRunning(state)) {
        return;
    }
    if (state.boolIsInitail) {
        const craft::FlyIn flyIn = craft::stepFlyIn(*this, state);
        if (flyIn == craft::FlyIn::Waiting) {
            return;
        }
        if (flyIn == craft::FlyIn::Arrived) {
            setSpawnersActive(true);
        }
    } else {
        craft::readInput(*this, state);
        craft::move(state);
        craft::stepFire(*this, state);
    }
    craft::finishFrame(*this, state);
}

void Player_1_3DScript::OnCollisionEnter(engine::GameObject& other) {
    if (!craft::isRunning(state) || state.boolIsInitail) {
        return;
    }
    world().log().write("Player_1_3DScript.OnCollisionEnter " + other.tag());
    craft::meet(*this, state, other);
}

void Player_1_3DScript::setSpawnersActive(bool active) {
    if (ObstacleLoop_1_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_1_3D.get()) {
        spawner->setActive(active);
    }
    if (ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get()) {
        spawner->setActive(active);
    }
}

}  // namespace game
