#pragma once

#include "engine/Handle.h"
#include "engine/NamedComponent.h"
#include "player/CraftScript.h"

namespace game {

class ObstacleLoop_2_3DScript;

/// The craft in three-lane mode. It flies, rises, sinks, fires and meets
/// contacts as the single-lane craft does (contacts count at any depth,
/// between lanes too, and write no log line), and in addition changes between
/// three lanes in depth, 250 units apart, when the swipe detector says so.
/// A lane change takes ten frames of 25 units, during which the craft neither
/// rises, sinks nor fires. SIDE_MOVE picks the swipe axis that changes lanes:
/// horizontal swipes without it, vertical swipes with it. Its depth (getZ())
/// is a lane's, or one between two lanes during a change.
class Player_2_3DScript final : public engine::NamedComponent<"Player_2_3DScript", craft::CraftScript> {
public:
    /// Prepares a lane change for lane code 0 (left), 1 (right), 2 (up) or
    /// 3 (down); a change under way, a code of the other axis or a step out
    /// of the outermost lane drops the command.
    void changeLane(int intValue);
    bool changingLane() const { return boolIsChangeLane; }
    float targetLane() const { return floatTargetLane; }

private:
    void setSpawnersActive(bool active) override;
    void describeOwn(engine::Fields& fields) override;
    void startOwnState() override;
    void holdFlyIn() override;
    void play() override;
    void stepLane();

    engine::Ref<ObstacleLoop_2_3DScript> SCRIPT_OBSTACLE_LOOP_2_3D;
    float floatCurrentLane = 0.0f;
    float floatTargetLane = 0.0f;
    bool boolIsChangeLane = false;
    int intChangeLane = 0;
};

}  // namespace game
