#include "actors/EnemyFlight.h"

#include "actors/ActorMotion.h"
#include "actors/EnemyCommon.h"

namespace game::enemy {

namespace {

/// Bullets fly at this multiple of the enemy's base travel speed.
constexpr float kBulletSpeedFactor = 1.25f;
constexpr float kFramesPerShot = 100.0f;

/// A quarter of a screen size, divided in whole numbers like motion::halfOf:
/// a height of 1001 gives 250.
float quarterOf(int screenSize) { return static_cast<float>(screenSize / 4); }

float travelled(const FlightState& flight) { return flight.V_MOVE ? flight.floatY : flight.floatX; }
float baseSpeed(const FlightState& flight) { return flight.V_MOVE ? flight.SPEED_Y : flight.SPEED_X; }
int screenAlongTravel(const FlightState& flight, const Surroundings& around) {
    return flight.V_MOVE ? around.screenH : around.screenW;
}

void travel(const EnemyKind& kind, FlightState& flight, float floatDashSpeed) {
    if (kind.dashLine == DashLine::Never) {
        // Its speed stays what the formation gave it.
        flight.floatX = motion::stepTowards(flight.floatX, flight.floatTargetX, flight.SPEED_X);
        flight.floatY = motion::stepTowards(flight.floatY, flight.floatTargetY, flight.SPEED_Y);
        return;
    }
    flight.floatX = motion::stepTowards(flight.floatX, flight.floatTargetX, flight.SPEED_X + floatDashSpeed);
    flight.floatY = motion::stepTowards(flight.floatY, flight.floatTargetY, flight.SPEED_Y + floatDashSpeed);
}

// At or below the line the dash becomes the factor times the base speed of
// the travel axis. It is set again every frame after the line, so it never
// drops back, and it counts from the next frame's travel.
void dash(const EnemyKind& kind, EnemyMotion& motion, const Surroundings& around) {
    if (kind.dashLine == DashLine::Never) {
        return;
    }
    const float line =
        kind.dashLine == DashLine::QuarterScreen ? quarterOf(screenAlongTravel(motion.flight, around)) : 0.0f;
    if (travelled(motion.flight) <= line) {
        motion.floatDashSpeed = kind.dashFactor * baseSpeed(motion.flight);
    }
}

// On screen and not yet past the craft, on the path coordinates (no weave);
// the muzzle counts in the screen test along Y and in the craft test along X.
bool isInFiringWindow(const FlightState& flight, float muzzleAhead, const Surroundings& around) {
    if (flight.V_MOVE) {
        return flight.floatY - muzzleAhead <= motion::halfOf(around.screenH) && flight.floatY > around.player.y;
    }
    return flight.floatX <= motion::halfOf(around.screenW) && flight.floatX - muzzleAhead > around.player.x;
}

// Counts a frame towards the next shot while in the window; every 100th
// such frame fires, and the counter restarts even when the shot comes to
// nothing.
bool shotIsDue(const EnemyKind& kind, EnemyMotion& motion, const Surroundings& around) {
    if (!kind.shoots || !isInFiringWindow(motion.flight, kind.muzzleAhead, around)) {
        return false;
    }
    motion.gun.floatTimeOfBullet += 1.0f;
    if (motion.gun.floatTimeOfBullet < kFramesPerShot) {
        return false;
    }
    motion.gun.floatTimeOfBullet = 0.0f;
    return true;
}

// Out to the amplitude and back to 0, no rest at the ends; an amplitude of
// 0 means no weave.
void advanceWeave(WeaveState& weave) {
    if (weave.floatRepeatTarget == 0.0f) {
        return;
    }
    if (!weave.boolIsRepeatOpposite) {
        weave.floatRepeat += weave.floatRepeatSpeed;
        if (weave.floatRepeat >= weave.floatRepeatTarget) {
            weave.floatRepeat = weave.floatRepeatTarget;
            weave.boolIsRepeatOpposite = true;
        }
    } else {
        weave.floatRepeat -= weave.floatRepeatSpeed;
        if (weave.floatRepeat <= 0.0f) {
            weave.floatRepeat = 0.0f;
            weave.boolIsRepeatOpposite = false;
        }
    }
}

}  // namespace

FlightStep flyOneFrame(const EnemyKind& kind, EnemyMotion& motion, const Surroundings& around,
                       const glm::vec3& placed) {
    FlightStep step;
    travel(kind, motion.flight, motion.floatDashSpeed);
    dash(kind, motion, around);
    if (shotIsDue(kind, motion, around)) {
        step.fires = true;
        step.muzzle = {placed.x, placed.y};
        (motion.flight.V_MOVE ? step.muzzle.y : step.muzzle.x) -= kind.muzzleAhead;
    }
    step.placement = placementOf(kind, motion);
    if (kind.weaves) {
        advanceWeave(motion.weave);
    }
    step.reachedTarget =
        motion.flight.floatX == motion.flight.floatTargetX && motion.flight.floatY == motion.flight.floatTargetY;
    return step;
}

glm::vec3 placementOf(const EnemyKind& kind, const EnemyMotion& motion) {
    return kind.weaves ? weavePoint(motion.flight, motion.weave) : pathPoint(motion.flight);
}

float shotSpeed(const FlightState& flight) { return kBulletSpeedFactor * baseSpeed(flight); }

}  // namespace game::enemy
