/*
 * Replays an enemy's frame step on a copy of its fields, collecting a placement for each coming
 * frame and the shots fired on the way. forecastEnemy finds the enemy's kind in a table, copies
 * the fields into an EnemyState and lets Simulation run it. The table's flags switch dash, shots
 * and weave on or off, so one simulation serves all the kinds. The order of the steps within a
 * frame matters, since some read what others left in the state, partly from the frame before.
 */
#include "autopilot/AutopilotEnemies.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "actors/Enemy_1_3DScript.h"
#include "actors/Enemy_2_3DScript.h"
#include "actors/Enemy_3_3DScript.h"
#include "actors/Enemy_4_3DScript.h"
#include "engine/FieldAccess.h"

namespace autopilot {

namespace {

struct Kind {
    std::string_view component;
    bool dashes;
    bool dashAtQuarter;  // else at the centre line
    float dashFactor;    // extra speed past the line, times the base speed
    bool shoots;
    bool muzzleAhead;    // fires from 64 units ahead, and tests the window so
    bool weaves;
};

// Searched from the top: the first kind whose component the object carries is used.
constexpr std::array kKinds{
    Kind{game::Enemy_1_3DScript::kTypeName, true, true, 2.5f, false, false, false},
    Kind{game::Enemy_2_3DScript::kTypeName, true, true, 3.0f, true, false, false},
    Kind{game::Enemy_3_3DScript::kTypeName, false, false, 0.0f, true, true, true},
    Kind{game::Enemy_4_3DScript::kTypeName, true, false, 2.5f, true, true, true},
};

constexpr float kMuzzleAhead = 64.0f;
constexpr float kBulletSpeedFactor = 1.25f;
constexpr float kFramesPerShot = 100.0f;

// Stops at the target instead of passing it: from 10 towards 0 by 4 it goes 6, 2, 0. Landing there
// exactly is what lets run() compare path and target with ==. The step must not be negative.
float stepTowards(float value, float target, float step) {
    if (target > value) {
        return std::min(value + step, target);
    }
    if (target < value) {
        return std::max(value - step, target);
    }
    return value;
}

/// The enemy's moving state, copied from its fields.
struct EnemyState {
    const Kind* kind = nullptr;
    glm::vec2 path{0.0f};
    glm::vec2 target{0.0f};
    glm::vec2 speed{0.0f};
    // True when the enemy travels along y, else along x; the weave goes across that direction.
    bool alongY = true;
    float dash = 0.0f;
    float shotCounter = 0.0f;
    float weave = 0.0f;
    float weaveStep = 0.0f;
    float weaveTarget = 0.0f;
    bool weaveBack = false;
    glm::vec2 placed{0.0f};  // the last placement: where a shot leaves from

    float travel() const { return alongY ? path.y : path.x; }
    float baseSpeed() const { return alongY ? speed.y : speed.x; }
};

class Simulation {
public:
    Simulation(EnemyState state, const ForecastContext& context) : state_(state), context_(context) {}

    EnemyForecast run() {
        EnemyForecast forecast;
        for (int frame = 1; frame <= context_.frames; ++frame) {
            // The dash follows the travel, so its extra speed counts from the next frame. Shots
            // come before the placement and so leave from where the enemy stood a frame earlier.
            // The weave is last, so its step also shows a frame later.
            travel();
            dash();
            shoot(frame, forecast);
            place();
            forecast.placements.push_back(state_.placed);
            weave();
            // Tested after the push, so the placement at the target is still in the list.
            if (state_.path == state_.target) {
                break;  // removed at its target
            }
        }
        return forecast;
    }

private:
    // Divided as whole numbers, so a side of 721 gives 360.
    float half() const { return static_cast<float>((state_.alongY ? context_.screenHeight : context_.screenWidth) / 2); }
    float quarter() const {
        return static_cast<float>((state_.alongY ? context_.screenHeight : context_.screenWidth) / 4);
    }

    void travel() {
        state_.path.x = stepTowards(state_.path.x, state_.target.x, state_.speed.x + state_.dash);
        state_.path.y = stepTowards(state_.path.y, state_.target.y, state_.speed.y + state_.dash);
    }

    void dash() {
        const Kind& kind = *state_.kind;
        const float line = kind.dashAtQuarter ? quarter() : 0.0f;
        // Travel counts down through the line. The dash is set and not added up: a base speed of 2
        // and a factor of 2.5 hold it at 5, for 7 units a frame in all.
        if (kind.dashes && state_.travel() <= line) {
            state_.dash = kind.dashFactor * state_.baseSpeed();
        }
    }

    bool inWindow() const {
        const float travel = state_.travel();
        // The craft is taken to stay where it is now for the whole forecast.
        const float craft = state_.alongY ? context_.craft.y : context_.craft.x;
        if (!state_.kind->muzzleAhead) {
            return travel <= half() && travel > craft;
        }
        // The muzzle offset moves a different end of the window in each direction. With half() at
        // 640, travel along y opens it at 704 instead of 640; travel along x, with the craft at
        // -400, closes it at -336 instead of -400.
        if (state_.alongY) {
            return travel - kMuzzleAhead <= half() && travel > craft;
        }
        return travel <= half() && travel - kMuzzleAhead > craft;
    }

    void shoot(int frame, EnemyForecast& forecast) {
        // Outside the window the counter keeps its value and does not start again.
        if (!state_.kind->shoots || !inWindow()) {
            return;
        }
        // A counter copied at 97 reaches 100 and fires in the third frame inside the window.
        state_.shotCounter += 1.0f;
        if (state_.shotCounter < kFramesPerShot) {
            return;
        }
        state_.shotCounter = 0.0f;
        glm::vec2 muzzle = state_.placed;
        if (state_.kind->muzzleAhead) {
            (state_.alongY ? muzzle.y : muzzle.x) -= kMuzzleAhead;
        }
        // The dash is left out of the bullet's speed: a base speed of 4 gives 5, dashing or not.
        forecast.shots.push_back({frame, muzzle, kBulletSpeedFactor * state_.baseSpeed()});
    }

    void place() {
        state_.placed = state_.path;
        if (state_.kind->weaves) {
            (state_.alongY ? state_.placed.x : state_.placed.y) += state_.weave;
        }
    }

    void weave() {
        if (!state_.kind->weaves || state_.weaveTarget == 0.0f) {
            return;
        }
        // With a step of 2 and a target of 5 the weave runs 2, 4, 5, 3, 1, 0 and then up again;
        // the clamps keep it from drifting past either end.
        if (!state_.weaveBack) {
            state_.weave += state_.weaveStep;
            if (state_.weave >= state_.weaveTarget) {
                state_.weave = state_.weaveTarget;
                state_.weaveBack = true;
            }
        } else {
            state_.weave -= state_.weaveStep;
            if (state_.weave <= 0.0f) {
                state_.weave = 0.0f;
                state_.weaveBack = false;
            }
        }
    }

    EnemyState state_;
    // Held by reference, so the context must outlive the simulation.
    const ForecastContext& context_;
};

}  // namespace

std::optional<EnemyForecast> forecastEnemy(const engine::GameObject& enemy, const ForecastContext& context) {
    for (const Kind& kind : kKinds) {
        engine::Component* component = enemy.getComponent(kind.component);
        if (component == nullptr) {
            continue;
        }
        const engine::FieldAccess fields(*component);
        EnemyState state;
        state.kind = &kind;
        state.path = {fields.get("floatX", 0.0f), fields.get("floatY", 0.0f)};
        state.target = {fields.get("floatTargetX", 0.0f), fields.get("floatTargetY", 0.0f)};
        state.speed = {fields.get("SPEED_X", 0.0f), fields.get("SPEED_Y", 0.0f)};
        state.alongY = fields.get("V_MOVE", true);
        state.dash = fields.get("floatDashSpeed", 0.0f);
        state.shotCounter = fields.get("floatTimeOfBullet", 0.0f);
        state.weave = fields.get("floatRepeat", 0.0f);
        state.weaveStep = fields.get("floatRepeatSpeed", 0.0f);
        state.weaveTarget = fields.get("floatRepeatTarget", 0.0f);
        state.weaveBack = fields.get("boolIsRepeatOpposite", false);
        // A shot in the first frame leaves from here, since place() has not run by then.
        const glm::vec3 local = enemy.transform().localPosition;
        state.placed = {local.x, local.y};
        const float hitPoints = fields.get("floatHP", 1.0f);
        // An enemy whose boolIsActive cannot be read counts as inactive. The list is filled to its
        // full length, because a shorter one would mean the enemy is removed on the way. The frame
        // count must not be negative, as it becomes a size here.
        if (!fields.get("boolIsActive", false) || fields.get("boolIsDead", false)) {
            // It does not move; a dying one has no collider and is skipped anyway.
            return EnemyForecast{std::vector<glm::vec2>(static_cast<std::size_t>(context.frames), state.placed), {},
                                 hitPoints};
        }
        EnemyForecast forecast = Simulation(state, context).run();
        forecast.hitPoints = hitPoints;
        return forecast;
    }
    return std::nullopt;
}

}  // namespace autopilot
