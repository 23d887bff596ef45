#include "ads/AdmobScript.h"
#include "engine/ComponentRegistry.h"

namespace game {

void registerAdsComponents(engine::ComponentRegistry& registry) {
    registry.add<AdmobScript>();
}

}  // namespace game
