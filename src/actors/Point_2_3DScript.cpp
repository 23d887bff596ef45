#include "actors/Point_2_3DScript.h"

#include "actors/ActorMotion.h"
#include "engine/Fields.h"
#include "engine/GameObject.h"
#include "spawner/ObstacleLoop_2_3DScript.h"

namespace game {

namespace {
// Tumble per frame, Euler degrees in the point's own space.
constexpr float kTumbleDegrees = 5.0f;
}  // namespace

void Point_2_3DScript::describe(engine::Fields& fields) {
    travel.describe(fields);
    fields.add("SCRIPT_OBSTACLE_LOOP_2_3D", SCRIPT_OBSTACLE_LOOP_2_3D);
}

void Point_2_3DScript::spawnPoint(const wall::SpawnValues& values,
                                  engine::Ref<ObstacleLoop_2_3DScript> scriptObstacleLoop_2_3D) {
    SCRIPT_OBSTACLE_LOOP_2_3D = scriptObstacleLoop_2_3D;
    wall::spawn(*this, travel, values);
}

void Point_2_3DScript::Start() { gameObject().transform().localPosition = wall::pathPoint(travel); }

void Point_2_3DScript::Update() {
    const ObstacleLoop_2_3DScript* spawner = SCRIPT_OBSTACLE_LOOP_2_3D.get();
    if (spawner == nullptr || spawner->isPause() || !travel.boolIsActive) {
        return;
    }
    travel.floatX = motion::stepTowards(travel.floatX, travel.floatTargetX, travel.SPEED_X);
    travel.floatY = motion::stepTowards(travel.floatY, travel.floatTargetY, travel.SPEED_Y);

    engine::Transform& transform = gameObject().transform();
    transform.localPosition = wall::swungPoint(travel);
    transform.rotate({kTumbleDegrees, kTumbleDegrees, kTumbleDegrees});

    // Level with the player the swing stops for good, at its current offset.
    if (wall::isLevelWith(travel, {spawner->getPlayerX(), spawner->getPlayerY()})) {
        travel.floatRepeatTarget = 0.0f;
    }
    wall::swing(travel);
    wall::destroyAtTarget(*this, travel);
}

}  // namespace game
