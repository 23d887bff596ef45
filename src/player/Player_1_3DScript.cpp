/*
 * Adds to the shared craft its two wave spawner references, which it switches together, and a log
 * line with the tag of each contact in play.
 */
#include "player/Player_1_3DScript.h"

#include <string>

#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "spawner/ObstacleLoop_1_3DScript.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

void Player_1_3DScript::describeOwn(engine::Fields& fields) {
    GAPWING_FIELDS(fields, SCRIPT_OBSTACLE_LOOP_1_3D, SCRIPT_OBSTACLE_LOOP_2_3D);
}

void Player_1_3DScript::noteContact(const engine::GameObject& other) {
    world().log().write("Player_1_3DScript.OnCollisionEnter " + other.tag());
}

void Player_1_3DScript::setSpawnersActive(bool active) {
    // Either reference may be empty, so a stage can set one spawner, both or neither.
    if (ObstacleLoop_1_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_1_3D.get()) {
        spawner->setActive(active);
    }
    if (ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get()) {
        spawner->setActive(active);
    }
}

}  // namespace game
