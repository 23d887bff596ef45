#include "autopilot/AutopilotEnemies.h"

#include <algorithm>
#include <cstddef>

#include "actors/EnemyCatalogue.h"
#include "actors/EnemyFlight.h"
#include "actors/EnemyScript.h"

namespace autopilot {

namespace {

// The enemy component the object carries, found through the kinds' table.
const game::enemy::EnemyScript* enemyOn(const engine::GameObject& object) {
    for (const game::enemy::EnemyKind& kind : game::enemy::kEnemyKinds) {
        if (const engine::Component* component = object.getComponent(kind.component)) {
            return dynamic_cast<const game::enemy::EnemyScript*>(component);
        }
    }
    return nullptr;
}

// Steps a copy of the enemy's motion with the enemies' own frame step.
EnemyForecast flyCopy(const game::enemy::EnemyScript& enemy, glm::vec3 placed, const ForecastContext& context) {
    game::enemy::EnemyMotion motion = enemy.motion();
    const game::enemy::Surroundings around{context.screenWidth, context.screenHeight, context.craft};
    EnemyForecast forecast;
    forecast.placements.reserve(static_cast<std::size_t>(std::max(context.frames, 0)));
    for (int frame = 1; frame <= context.frames; ++frame) {
        const game::enemy::FlightStep step = game::enemy::flyOneFrame(enemy.kind(), motion, around, placed);
        if (step.fires) {
            forecast.shots.push_back({frame, step.muzzle, game::enemy::shotSpeed(motion.flight)});
        }
        placed = step.placement;
        forecast.placements.emplace_back(placed.x, placed.y);
        if (step.reachedTarget) {
            break;  // removed at its target
        }
    }
    return forecast;
}

}  // namespace

std::optional<EnemyForecast> forecastEnemy(const engine::GameObject& enemy, const ForecastContext& context) {
    const game::enemy::EnemyScript* script = enemyOn(enemy);
    if (script == nullptr) {
        return std::nullopt;
    }
    const game::enemy::FlightState& flight = script->motion().flight;
    const glm::vec3 placed = enemy.transform().localPosition;
    if (!flight.boolIsActive || flight.boolIsDead) {
        // It does not move; a dying one has no collider and is skipped anyway.
        return EnemyForecast{
            std::vector<glm::vec2>(static_cast<std::size_t>(context.frames), glm::vec2(placed.x, placed.y)), {},
            flight.floatHP};
    }
    EnemyForecast forecast = flyCopy(*script, placed, context);
    forecast.hitPoints = flight.floatHP;
    return forecast;
}

}  // namespace autopilot
