/*
 * Registers the advertising components with the registry, so both are added in one call.
 */
#include "ads/AdmobScript.h"
#include "ads/RewardButtonScript.h"
#include "engine/ComponentRegistry.h"

namespace game {

void registerAdsComponents(engine::ComponentRegistry& registry) {
    registry.add<AdmobScript, RewardButtonScript>();
}

}  // namespace game
